/*
 * Enciphers and deciphers single 32-byte blocks. The substitution tables are computed at compile
 * time from arithmetic in GF(2^8). The constructor expands the key into 15 round keys, which
 * Encrypt applies from first to last and Decrypt from last to first, so one object serves both
 * directions. Padding and the chaining of blocks are left to the caller.
 */
#include "game/data/save/rijndael.h"

#include <algorithm>
#include <bit>

namespace game {
namespace {

// A block is a grid of bytes stored column by column.
using Block = Rijndael256::Block;
using Byte = std::uint8_t;
using ByteTable = std::array<Byte, 256>;

constexpr int kRows = 4;
constexpr int kColumns = Rijndael256::kBlockSize / kRows;
using Column = std::array<Byte, kRows>;
using RowShifts = std::array<int, kRows>;

constexpr RowShifts kShifts{0, 1, 3, 4};
// Each shift and its counterpart add up to a multiple of the 8 columns: 1 + 7, 3 + 5 and 4 + 4. A
// change to one table needs the matching change in the other.
constexpr RowShifts kUnshifts{0, kColumns - 1, kColumns - 3, kColumns - 4};
constexpr Column kMixFactors{2, 3, 1, 1};
constexpr Column kUnmixFactors{14, 11, 13, 9};

// The product in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte a, Byte b) {
  constexpr int kModulus = 0x11b;
  Byte product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    // The modulus cancels the bit that leaves the byte: 0x80 doubled is 0x100, and 0x100 ^ 0x11b
    // is 0x1b.
    a = static_cast<Byte>((a << 1) ^ (a & 0x80 ? kModulus : 0));
  }
  return product;
}

// Each byte's multiplicative inverse under an affine map. The powers of 3 run through every byte but zero, and the
// powers of its inverse through their inverses.
constexpr ByteTable MakeSubstitution() {
  constexpr Byte kGenerator = 3, kInverseGenerator = 0xf6, kOffset = 0x63;
  // Zero has no inverse and the loop never reaches it, so its entry is the offset alone. For 1 the
  // five rotations combine to 0x1f, and 0x63 ^ 0x1f gives 0x7c.
  ByteTable table{kOffset};
  Byte value = 1, inverse = 1;
  do {
    table[value] = kOffset;
    for (int turn = 0; turn <= 4; ++turn) table[value] ^= std::rotl(inverse, turn);
    value = Multiply(value, kGenerator);
    inverse = Multiply(inverse, kInverseGenerator);
  } while (value != 1);
  return table;
}

constexpr ByteTable Invert(const ByteTable& table) {
  ByteTable inverse{};
  for (std::size_t i = 0; i < table.size(); ++i) inverse[table[i]] = static_cast<Byte>(i);
  return inverse;
}

constexpr ByteTable kSubstitution = MakeSubstitution();
constexpr ByteTable kUnsubstitution = Invert(kSubstitution);

template <class Bytes>
Bytes Substitute(Bytes bytes, const ByteTable& table) {
  for (Byte& byte : bytes) byte = table[byte];
  return bytes;
}

Block ShiftRows(const Block& block, const RowShifts& shifts) {
  Block shifted{};
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      shifted[column * kRows + row] = block[(column + shifts[row]) % kColumns * kRows + row];
    }
  }
  return shifted;
}

Block MixColumns(const Block& block, const Column& factors) {
  Block mixed{};
  for (int top = 0; top < Rijndael256::kBlockSize; top += kRows) {
    for (int row = 0; row < kRows; ++row) {
      // The factors turn with the row: row 0 weighs the column's bytes by 2, 3, 1, 1 and row 1 by
      // 1, 2, 3, 1.
      for (int i = 0; i < kRows; ++i) mixed[top + row] ^= Multiply(block[top + (row + i) % kRows], factors[i]);
    }
  }
  return mixed;
}

// The key is as long as the block, so each round key follows from the one before alone.
Block NextRoundKey(Block key, Byte roundConstant) {
  Column carry{};
  std::rotate_copy(key.end() - kRows, key.end() - kRows + 1, key.end(), carry.begin());
  carry = Substitute(carry, kSubstitution);
  carry[0] ^= roundConstant;
  for (int column = 0; column < kColumns; ++column) {
    // A 256-bit key takes this second substitution halfway, without a rotation or constant.
    if (column == kColumns / 2) carry = Substitute(carry, kSubstitution);
    // The new column is also kept as the carry, so each column depends on the one before it.
    for (int row = 0; row < kRows; ++row) carry[row] = key[column * kRows + row] ^= carry[row];
  }
  return key;
}

}  // namespace

Rijndael256::Rijndael256(const Block& key) {
  roundKeys[0] = key;
  Byte roundConstant = 1;
  for (int round = 1; round <= kRounds; ++round) {
    roundKeys[round] = NextRoundKey(roundKeys[round - 1], roundConstant);
    roundConstant = Multiply(roundConstant, 2);
  }
}

Block Rijndael256::Encrypt(Block block) const {
  block = Xor(block, roundKeys[0]);
  for (int round = 1; round <= kRounds; ++round) {
    block = ShiftRows(Substitute(block, kSubstitution), kShifts);
    if (round != kRounds) block = MixColumns(block, kMixFactors);
    block = Xor(block, roundKeys[round]);
  }
  return block;
}

// Undoes the steps of Encrypt in reverse, so the round without mixing comes first here. Shifting
// before substituting is fine, as substitution treats each byte alone.
Block Rijndael256::Decrypt(Block block) const {
  for (int round = kRounds; round >= 1; --round) {
    block = Xor(block, roundKeys[round]);
    if (round != kRounds) block = MixColumns(block, kUnmixFactors);
    block = Substitute(ShiftRows(block, kUnshifts), kUnsubstitution);
  }
  return Xor(block, roundKeys[0]);
}

Block Xor(Block a, const Block& b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
  return a;
}

}  // namespace game

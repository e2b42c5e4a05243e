#pragma once

#include <array>
#include <cstdint>

namespace game {

// Rijndael with a 256-bit block and a 256-bit key. This is not AES, whose block is 128 bits, so OpenSSL cannot do it.
class Rijndael256 {
 public:
  static constexpr int kBlockSize = 32;
  using Block = std::array<std::uint8_t, kBlockSize>;

  explicit Rijndael256(const Block& key);

  [[nodiscard]] Block Encrypt(Block block) const;
  [[nodiscard]] Block Decrypt(Block block) const;

 private:
  static constexpr int kRounds = 14;

  std::array<Block, kRounds + 1> roundKeys{};
};

// The bytewise exclusive or of two blocks.
[[nodiscard]] Rijndael256::Block Xor(Rijndael256::Block a, const Rijndael256::Block& b);

}  // namespace game

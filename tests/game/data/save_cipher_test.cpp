/*
 * Holds the save cipher to fixed answers, first for one 32-byte block and then for a whole
 * enciphered file, and goes on to the envelope around it: padding, byte order marks, and damaged
 * input, which must give nullopt.
 */
#include "game/data/save/save_cipher.h"

#include <gtest/gtest.h>

#include <numeric>

namespace game {
namespace {

using Block = Rijndael256::Block;

// The known answers come from a separate implementation: a round trip alone proves nothing about a cipher.
constexpr std::string_view kPassword = "matchstick";
constexpr std::string_view kText =
    R"({"uid":null,"name":"","facebookID":null,"soundOn":true,"musicOn":false,"vip":false,"level":7,"stage":3})";
const std::string kFile =
    "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P31R8fb5L+qtXZkMkELELSa2qg0J"
    "sIndSegQwH+ihl87Y2q8wsDK4S45qH6lamdxxTTIDjLh0I95mjYKFin13sOFmDXXgWd35HUkWNS9xoESgawn8Ux6JnMp3UtAdChThmwy2HnmD8cE"
    "lt10gDljhNVAjf7QRSkqDHt2f4G8lqSi";
const std::string kByteOrderMark = "\xEF\xBB\xBF";

Block FromHex(const std::string& digits) {
  Block block{};
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = std::stoi(digits.substr(2 * i, 2), nullptr, 16);
  return block;
}

Block CountingFrom(int first) {
  Block block{};
  std::iota(block.begin(), block.end(), first);
  return block;
}

TEST(SaveCipher, BlockMatchesTheKnownAnswerBothWays) {
  const Rijndael256 cipher(CountingFrom(0));
  const Block plain = FromHex("0008101820283038404850586068707880889098a0a8b0b8c0c8d0d8e0e8f0f8");
  const Block secret = FromHex("9cdcd9dd775127321168ee80acd657c59144a9ba61c216cc85427bc45e58d6a1");
  EXPECT_EQ(cipher.Encrypt(plain), secret);
  EXPECT_EQ(cipher.Decrypt(secret), plain);
}

TEST(SaveCipher, FileMatchesTheKnownAnswerBothWays) {
  // The two blocks are given here because Encipher() otherwise picks new ones, and the file would
  // differ at each write.
  EXPECT_EQ(Encipher(kText, kPassword, {CountingFrom(0), CountingFrom(32)}), kFile);
  EXPECT_EQ(Decipher(kFile, kPassword), kText);
}

TEST(SaveCipher, EveryPaddingLengthComesBackAndNoTwoWritesAreAlike) {
  // The lengths lie on both sides of the 32-byte block; a text that fills its blocks exactly must
  // come back whole too.
  for (const int length : {0, 1, 31, 32, 33, 64, 95}) {
    const std::string text(length, 'x');
    const std::string file = Encipher(text, kPassword);
    EXPECT_EQ(Decipher(file, kPassword), text);
    EXPECT_NE(Encipher(text, kPassword), file);
  }
}

TEST(SaveCipher, SkipsByteOrderMarksInBothLayers) {
  EXPECT_EQ(Decipher(kByteOrderMark + Encipher(kByteOrderMark + "{}", kPassword), kPassword), "{}");
}

TEST(SaveCipher, RefusesABrokenEnvelope) {
  // The cuts fail in different ways: 101 characters are no whole base64 text, 128 give 96 bytes,
  // which is three full blocks, and 200 give 150 bytes, which ends inside a block. The last entry
  // is two blocks with nothing after them.
  for (const std::string& file : {std::string(), std::string("===="), std::string("not base64!!"), kFile.substr(0, 101),
                                  kFile.substr(0, 128), kFile.substr(0, 200), ToBase64(std::string(64, 'x'))}) {
    EXPECT_EQ(Decipher(file, kPassword), std::nullopt) << file;
  }
  EXPECT_EQ(Decipher(kFile, "wrong"), std::nullopt);
}

}  // namespace
}  // namespace game

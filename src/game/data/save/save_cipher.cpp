/*
 * Turns save text into a Base64 envelope and back. Encipher writes the salt and the vector in the
 * clear ahead of the chained blocks, so Decipher needs nothing but the password. Both derive the
 * key from password and salt on each call. A broken envelope gives an empty optional, while a
 * failure to derive a key or to get random bytes is thrown.
 */
#include "game/data/save/save_cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

using Block = Rijndael256::Block;

constexpr std::size_t kBlockSize = Rijndael256::kBlockSize;
constexpr std::size_t kNonceSize = 2 * kBlockSize;
constexpr int kKeyIterations = 1000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

Block BlockAt(std::string_view bytes, std::size_t offset) {
  Block block{};
  std::copy_n(Bytes(bytes) + offset, kBlockSize, block.begin());
  return block;
}

void Append(std::string& bytes, const Block& block) { bytes.append(block.begin(), block.end()); }

Rijndael256 CipherFor(std::string_view password, const Block& salt) {
  Block key{};
  if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(), kBlockSize,
                             kKeyIterations, kBlockSize, key.data()) != 1) {
    throw std::runtime_error("cannot derive the key of a save file");
  }
  return Rijndael256(key);
}

std::string Pad(std::string_view text) {
  // From 1 to 32 bytes are added, never none, so the last byte always tells the length: 30 bytes
  // of text get two bytes of value 2, and 32 bytes get a whole further block.
  const std::size_t padding = kBlockSize - text.size() % kBlockSize;
  return std::string(text).append(padding, static_cast<char>(padding));
}

// The text must not be empty, because back() needs a last byte; the size test in Decipher sees to
// that.
std::optional<std::string_view> Unpad(std::string_view text) {
  const std::size_t padding = static_cast<unsigned char>(text.back());
  if (padding == 0 || padding > kBlockSize || !text.ends_with(std::string(padding, text.back()))) return std::nullopt;
  return text.substr(0, text.size() - padding);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int size = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
  // OpenSSL counts each "=" as a byte.
  const auto fillers = std::ranges::count(text, '=');
  // Malformed input gives -1, which is below any count, so one test covers it. "QQ==" is reported
  // as 3 bytes, and less its 2 fillers leaves 1.
  if (size < fillers) return std::nullopt;
  bytes.resize(size - fillers);
  return bytes;
}

}  // namespace

CipherNonce CipherNonce::Fresh() {
  CipherNonce nonce;
  if (RAND_bytes(nonce.salt.data(), kBlockSize) != 1 || RAND_bytes(nonce.vector.data(), kBlockSize) != 1) {
    throw std::runtime_error("the system has no random bytes for a save file");
  }
  return nonce;
}

std::string Encipher(std::string_view text, std::string_view password, const CipherNonce& nonce) {
  const Rijndael256 cipher = CipherFor(password, nonce.salt);
  const std::string padded = Pad(text);
  std::string bytes;
  Append(bytes, nonce.salt);
  Append(bytes, nonce.vector);
  Block previous = nonce.vector;
  for (std::size_t offset = 0; offset < padded.size(); offset += kBlockSize) {
    previous = cipher.Encrypt(Xor(BlockAt(padded, offset), previous));
    Append(bytes, previous);
  }
  return ToBase64(bytes);
}

std::optional<std::string> Decipher(std::string_view file, std::string_view password) {
  const std::optional<std::string> bytes = FromBase64(WithoutByteOrderMark(file));
  // Salt and vector take 64 bytes and padding guarantees a block after them, so the shortest valid
  // envelope has 96.
  if (!bytes || bytes->size() <= kNonceSize || bytes->size() % kBlockSize != 0) return std::nullopt;

  // The vector lies just before the first block, where each later block finds its predecessor.
  const Rijndael256 cipher = CipherFor(password, BlockAt(*bytes, 0));
  std::string padded;
  for (std::size_t offset = kNonceSize; offset < bytes->size(); offset += kBlockSize) {
    Append(padded, Xor(cipher.Decrypt(BlockAt(*bytes, offset)), BlockAt(*bytes, offset - kBlockSize)));
  }
  const std::optional<std::string_view> text = Unpad(padded);
  if (!text) return std::nullopt;
  // The text inside may carry a mark of its own, apart from the one before the Base64.
  return std::string(WithoutByteOrderMark(*text));
}

std::string ToBase64(std::string_view bytes) {
  // OpenSSL also writes a closing zero byte, hence the extra 1, which the resize cuts off. For 32
  // bytes that is 44 characters and a buffer of 45.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

}  // namespace game

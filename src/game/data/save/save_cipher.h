// The envelope of a save file: Base64 of a salt, an initialisation vector and the text under Rijndael-256 in CBC mode
// with PKCS#7 padding. The key is PBKDF2 (HMAC-SHA1, 1000 iterations) of the password and the salt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/save/rijndael.h"

namespace game {

// What makes two writes of the same text differ.
struct CipherNonce {
  Rijndael256::Block salt{};
  Rijndael256::Block vector{};

  // From the system's entropy, so that saving leaves the game's seeded random numbers alone.
  [[nodiscard]] static CipherNonce Fresh();
};

[[nodiscard]] std::string Encipher(std::string_view text, std::string_view password,
                                   const CipherNonce& nonce = CipherNonce::Fresh());

// Nothing if the envelope is broken. There is no checksum: damage or a wrong password can also give nonsense.
[[nodiscard]] std::optional<std::string> Decipher(std::string_view file, std::string_view password);

[[nodiscard]] std::string ToBase64(std::string_view bytes);

}  // namespace game

// The cipher of the data files, under the key this build was configured with. It keeps casual eyes
// and edits out of the tables; the key ships with the game, so it keeps no secret.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/tables/cipher.h"

namespace kv {

// Whatever cannot be deciphered is logged and gives the empty text.
namespace Security {

// The content of an enciphered file; empty, without a message, when its digest does not match.
std::string Verify(std::string_view cipher);
// The same, but none when the text is damaged, with the reason in `error` (Cipher::Unseal).
std::optional<std::string> Verify(std::string_view cipher, std::string& error);
// The enciphered file that holds `content`.
std::string Seal(std::string_view content);

// AES-256 in ECB mode, with Base64 outside.
std::string Encrypt(std::string_view toEncrypt);
std::string Decrypt(std::string_view toDecrypt);

// AES-128 in CBC mode. `key` is cut or zero-filled to 16 bytes, and is also the first block's IV.
std::string Encrypt(std::string_view textToEncrypt, std::string_view key);
std::string Decrypt(std::string_view textToDecrypt, std::string_view key);

// 32 lower-case hexadecimal digits.
std::string GetMD5String(std::string_view source);
std::string GetMd5Hash(const Cipher::MD5& md5Hash, std::string_view input);

}  // namespace Security

namespace VexSecurityAES {

inline std::string Encrypt(std::string_view textToEncrypt, std::string_view key) {
  return Security::Encrypt(textToEncrypt, key);
}
inline std::string Decrypt(std::string_view textToDecrypt, std::string_view key) {
  return Security::Decrypt(textToDecrypt, key);
}

}  // namespace VexSecurityAES
}  // namespace kv

// The format of enciphered files, for any key: Base64 of AES of the content's MD5 and the content.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Whatever cannot be done is logged and gives the empty text.
namespace kv::Cipher {

// The characters of a key are its bytes; they are not read as hexadecimal.
inline constexpr size_t kKeyLength = 32;

std::string Seal(std::string_view content, std::string_view key);
// The content; empty, without a message, when the digest does not match.
std::string Unseal(std::string_view cipher, std::string_view key);
// The content, or none: `error` then says what is wrong with the text, as the end of a sentence
// whose subject it is ("is damaged: it is not Base64"), and is kWrongDigest for a digest that does
// not match. Only a key of the wrong length is logged.
std::optional<std::string> Unseal(std::string_view cipher, std::string_view key,
                                  std::string& error);
inline constexpr std::string_view kWrongDigest =
    "is damaged, or was made with another key: its digest does not match";

// AES-256 in ECB mode with PKCS7 padding, and Base64 outside.
std::string EncryptEcb(std::string_view text, std::string_view key);
std::string DecryptEcb(std::string_view base64, std::string_view key);

// AES-128 in CBC mode, likewise. The key is cut or zero-filled to 16 bytes and is also the IV.
std::string EncryptCbc(std::string_view text, std::string_view key);
std::string DecryptCbc(std::string_view base64, std::string_view key);

struct MD5 {
  // 16 bytes.
  std::string ComputeHash(std::string_view bytes) const;
};

// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes, const MD5& hash = {});

}  // namespace kv::Cipher

/*
 * Binds the Cipher functions to the key from BuildSettings::DataKey(), so callers that handle
 * table text never pass it. Seal and both Verify forms share that key, so a build configured with
 * another cannot read files sealed here. The Encrypt and Decrypt that take a key use the caller's
 * instead, and CBC in place of ECB.
 */
#include "foundation/tables/security.h"

#include "foundation/tables/build_settings.h"

namespace kv::Security {

std::string Verify(std::string_view cipher) {
  return Cipher::Unseal(cipher, BuildSettings::DataKey());
}

std::optional<std::string> Verify(std::string_view cipher, std::string& error) {
  return Cipher::Unseal(cipher, BuildSettings::DataKey(), error);
}

std::string Seal(std::string_view content) {
  return Cipher::Seal(content, BuildSettings::DataKey());
}

std::string Encrypt(std::string_view toEncrypt) {
  return Cipher::EncryptEcb(toEncrypt, BuildSettings::DataKey());
}

std::string Decrypt(std::string_view toDecrypt) {
  return Cipher::DecryptEcb(toDecrypt, BuildSettings::DataKey());
}

std::string Encrypt(std::string_view textToEncrypt, std::string_view key) {
  return Cipher::EncryptCbc(textToEncrypt, key);
}

std::string Decrypt(std::string_view textToDecrypt, std::string_view key) {
  return Cipher::DecryptCbc(textToDecrypt, key);
}

std::string GetMD5String(std::string_view source) { return GetMd5Hash({}, source); }

std::string GetMd5Hash(const Cipher::MD5& md5Hash, std::string_view input) {
  return Cipher::Md5(input, md5Hash);
}

}  // namespace kv::Security

/*
 * Enciphers text with AES through OpenSSL and wraps the result in Base64, and undoes both. Encrypt
 * and Decrypt meet in RunAes, which takes the mode and direction as arguments. Seal puts the
 * content's MD5 digits in front before enciphering, and Unseal compares them after deciphering.
 * Inside, a failure travels as an empty optional with the end of a sentence in `error`; the
 * functions that return a plain string turn it into empty text.
 */
#include "foundation/tables/cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "foundation/tables/text_parsing.h"

namespace kv::Cipher {
namespace {

// The AES block size, which is also the most that padding can add and the key length of AES-128.
constexpr size_t kBlockLength = 16;
constexpr size_t kDigestDigits = 32;

// The values are the `enc` argument of EVP_CipherInit and are cast straight to it, so they must
// stay 0 and 1.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* WritableBytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, and one more for the terminating null that
  // EVP_EncodeBlock writes. Five bytes need 8 + 1; the resize then drops the null.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view base64) {
  std::string text(TextParsing::Trim(base64));
  // Lets Base64 that was wrapped into lines through; the length test below counts what is left.
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; });
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // Refuses a '=' ahead of the final padding. Without any '=', find gives npos, the largest
  // size_t, and the test passes.
  if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) return std::nullopt;

  std::string bytes(text.size() / 4 * 3, '\0');
  const int length =
      EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
  if (length != static_cast<int>(bytes.size())) return std::nullopt;
  // EVP_DecodeBlock returns three bytes for every four characters and decodes padding as zero
  // bytes, so these are cut here: "Zm9vYg==" decodes to 6 bytes, of which 4 are kept.
  return bytes.substr(0, bytes.size() - padding);
}

// The key doubles as the IV of the modes that have one. A key of the wrong length is the
// program's fault, and so is logged; what is wrong with the input goes to `error`.
std::optional<std::string> RunAes(const EVP_CIPHER* mode, Direction direction,
                                  std::string_view input, std::string_view key,
                                  std::string& error) {
  // OpenSSL takes the key as a bare pointer, so a short one would be read past its end.
  if (static_cast<int>(key.size()) != EVP_CIPHER_get_key_length(mode)) {
    Log::Error("A cipher key must have {} characters", EVP_CIPHER_get_key_length(mode));
    error = "cannot be deciphered with this build's key";
    return std::nullopt;
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // PKCS7 adds 1 to 16 bytes, so a 16-byte input becomes 32 and just fits.
  std::string output(input.size() + kBlockLength, '\0');
  int body = 0;
  int tail = 0;
  // The order matters: the null test guards the calls after it, and the final step writes its
  // `tail` bytes right behind the `body` bytes.
  if (!context ||
      !EVP_CipherInit(context.get(), mode, Bytes(key), Bytes(key), static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail)) {
    // When deciphering, a wrong key normally shows up no earlier than the padding check of the
    // final step.
    error = "is damaged, or was made with another key";
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

std::string Encrypt(const EVP_CIPHER* mode, std::string_view text, std::string_view key) {
  // Only a key of the wrong length, which RunAes logs, keeps a text from being enciphered.
  std::string error;
  return ToBase64(RunAes(mode, Direction::Encrypt, text, key, error).value_or(""));
}

std::optional<std::string> Decrypt(const EVP_CIPHER* mode, std::string_view base64,
                                   std::string_view key, std::string& error) {
  const std::optional<std::string> bytes = FromBase64(base64);
  if (!bytes) {
    error = "is damaged: it is not Base64";
    return std::nullopt;
  }
  return RunAes(mode, Direction::Decrypt, *bytes, key, error);
}

// For a text that has no file to name.
std::string DecryptOrLog(const EVP_CIPHER* mode, std::string_view base64, std::string_view key) {
  std::string error;
  std::optional<std::string> text = Decrypt(mode, base64, key, error);
  if (!text) Log::Error("An enciphered text {}", error);
  return std::move(text).value_or("");
}

std::string CbcKey(std::string_view key) {
  std::string block(key);
  // Makes any key 16 bytes long, so the length check in RunAes passes: 5 characters get 11 zero
  // bytes, and of 32 the first 16 count.
  block.resize(kBlockLength, '\0');
  return block;
}

}  // namespace

std::string Seal(std::string_view content, std::string_view key) {
  // Ten characters become 42 with the digest, 48 after padding and 64 in Base64.
  return EncryptEcb(Md5(content).append(content), key);
}

std::optional<std::string> Unseal(std::string_view cipher, std::string_view key,
                                  std::string& error) {
  const std::optional<std::string> plain = Decrypt(EVP_aes_256_ecb(), cipher, key, error);
  if (!plain) return std::nullopt;
  // substr would throw on a shorter text. Exactly 32 characters are valid and mean empty content.
  if (plain->size() < kDigestDigits) {
    error = "is damaged: it is too short to hold its digest";
    return std::nullopt;
  }
  std::string content = plain->substr(kDigestDigits);
  // Catches what the padding check misses, as a wrong key can by chance leave valid padding.
  if (plain->compare(0, kDigestDigits, Md5(content)) != 0) {
    error = std::string(kWrongDigest);
    return std::nullopt;
  }
  return content;
}

std::string Unseal(std::string_view cipher, std::string_view key) {
  std::string error;
  std::optional<std::string> content = Unseal(cipher, key, error);
  // Compares the whole message: the one for failed padding begins with the same words but differs,
  // and so is logged.
  if (!content && error != kWrongDigest) Log::Error("An enciphered text {}", error);
  return std::move(content).value_or("");
}

std::string EncryptEcb(std::string_view text, std::string_view key) {
  return Encrypt(EVP_aes_256_ecb(), text, key);
}

std::string DecryptEcb(std::string_view base64, std::string_view key) {
  return DecryptOrLog(EVP_aes_256_ecb(), base64, key);
}

std::string EncryptCbc(std::string_view text, std::string_view key) {
  return Encrypt(EVP_aes_128_cbc(), text, CbcKey(key));
}

std::string DecryptCbc(std::string_view base64, std::string_view key) {
  return DecryptOrLog(EVP_aes_128_cbc(), base64, CbcKey(key));
}

std::string MD5::ComputeHash(std::string_view bytes) const {
  // Raw bytes, half as many as the digits that Md5 makes of them.
  std::string digest(kDigestDigits / 2, '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), nullptr, EVP_md5(), nullptr)) {
    Log::Error("MD5 ComputeHash is null!!!!");
    return {};
  }
  return digest;
}

std::string Md5(std::string_view bytes, const MD5& hash) {
  return TextParsing::ToHex(hash.ComputeHash(bytes));
}

}  // namespace kv::Cipher

// VexUtility's word filter and its cipher: the helpers that work on text.
#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/tables/build_settings.h"
#include "foundation/tables/cipher.h"
#include "foundation/tables/data_file.h"
#include "foundation/tables/text_parsing.h"
#include "foundation/util/vex_utility.h"

namespace kv::VexUtility {
namespace {

// Without a value until the first use. A list that is present but empty means that loading was
// tried and gave no words.
std::optional<std::vector<std::string>> filters;
const GlobalReset kReset([] { filters.reset(); });

const std::vector<std::string>& Filters() {
  if (!filters) LoadFilterString();
  return *filters;
}

}  // namespace

// A damaged list ends the game, as it could not keep a name clean; a missing one is logged.
void LoadFilterString() {
  // Set before anything can fail: Filters() dereferences it even after an early return here, and a
  // missing file is then not read again for each message.
  filters.emplace();
  std::string damage;
  const std::optional<std::string> text = DataFile::Read("Filter", damage);
  if (!damage.empty()) return Runtime::Fail(damage);
  if (!text) return Log::Error("Load fail : {}", DataFile::Path("Filter"));
  for (std::string_view word : TextParsing::Lines(*text)) {
    // An empty word would be found in every message, so ContainsDirtyWord would be true of them
    // all.
    if (!word.empty()) filters->emplace_back(word);
  }
}

bool ContainsDirtyWord(std::string_view msg) {
  return std::ranges::any_of(Filters(), [msg](const std::string& word) {
    return msg.find(word) != std::string_view::npos;
  });
}

std::string ChatFilter(std::string_view message) {
  std::string text(message);
  // Each word works on the result of the one before, so the order of the list matters: with "ab"
  // ahead of "abc", the text "abc" becomes "***c" and the longer word no longer matches.
  for (const std::string& word : Filters()) text = TextParsing::ReplaceAll(text, word, "***");
  return std::string(TextParsing::Trim(text));
}

std::string Encrypt(std::string_view toEncrypt) {
  return Cipher::EncryptEcb(toEncrypt, BuildSettings::TextKey());
}

std::string Decrypt(std::string_view toDecrypt) {
  return Cipher::DecryptEcb(toDecrypt, BuildSettings::TextKey());
}

std::string GetMD5String(std::string_view source) { return Cipher::Md5(source); }

std::string GetMd5Hash(const Cipher::MD5* md5Hash, std::string_view input) {
  if (md5Hash) return Cipher::Md5(input, *md5Hash);
  Log::Error("md5Hash is null!!!!");
  return {};
}

std::string Verify(std::string_view cipher) {
  if (cipher.empty()) {
    Log::Error("Cipher is IsNullOrEmpty");
    return {};
  }
  // This decryption is only a test, and its text is dropped; the result comes from Unseal under
  // the same key.
  if (Decrypt(cipher).empty()) {
    Log::Error("Decrypt is IsNullOrEmpty");
    return {};
  }
  return Cipher::Unseal(cipher, BuildSettings::TextKey());
}

}  // namespace kv::VexUtility

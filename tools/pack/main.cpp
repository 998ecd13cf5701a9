// korvane-pack: enciphers one data file, as the build does for everything in assets/data/.
#include <fmt/core.h>

#include "engine/core/command_line.h"
#include "engine/core/files.h"
#include "foundation/tables/cipher.h"

namespace {

int Fail(const std::string& reason) {
  fmt::print(stderr, "korvane-pack: {}\n", reason);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kv;

  std::string key;
  std::string in;
  std::string out;
  CommandLine options("Enciphers one of Korvane's data files.");
  options.Required("--key", key, "The 32 characters whose bytes are the AES-256 key");
  options.Required("IN", in, "The plain file");
  options.Required("OUT", out, "The enciphered file to write");
  // An optional holding 0 still tests true, so any code from Parse ends the program here.
  if (const std::optional<int> exitCode = options.Parse(argc, argv)) return *exitCode;

  // size() counts bytes, so a letter that takes two bytes in UTF-8 counts twice.
  if (key.size() != Cipher::kKeyLength) {
    return Fail(fmt::format("the key must have {} characters", Cipher::kKeyLength));
  }
  const std::optional<std::string> content = ReadFile(in);
  if (!content) return Fail("cannot read " + in);
  const std::string cipher = Cipher::Seal(*content, key);
  // An empty result counts as failure, and the short circuit then skips WriteFile, leaving OUT
  // untouched; both failures give the same message.
  if (cipher.empty() || !WriteFile(out, cipher, Durability::Cached)) {
    return Fail("cannot write " + out);
  }
  return 0;
}

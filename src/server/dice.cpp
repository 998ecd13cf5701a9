/*
 * Draws unguessable numbers from OpenSSL, joins them into ids, and hashes text to hexadecimal with
 * SHA-256.
 */
#include "server/dice.h"

#include <fmt/core.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "foundation/tables/text_parsing.h"

namespace kv::Server {

uint64_t SecureNumber() {
  uint64_t number = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&number), sizeof number) != 1) {
    // Going on would hand out keys that can be guessed.
    Log::Error("The system gives no secure random numbers");
    std::abort();
  }
  return number;
}

// Padding keeps leading zeros, so a number of 5 still fills sixteen digits and the length never
// varies.
std::string SecureId() { return fmt::format("{:016x}{:016x}", SecureNumber(), SecureNumber()); }

std::string Sha256(std::string_view text) {
  // Sized beforehand, since SHA256 writes its 32 raw bytes straight into it.
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
  return TextParsing::ToHex(digest);
}

}  // namespace kv::Server

// The self-signed certificate that the server shows on the loopback address.
#pragma once

#include <cstdint>
#include <filesystem>

namespace kv::Server {

struct CertificateFiles {
  std::filesystem::path certificate;
  std::filesystem::path key;  // Readable by its owner alone.
};

// Keeps the pair that is there if it is good at the Unix time `now`, and otherwise makes a new one
// for 127.0.0.1 and localhost. False when that fails.
bool EnsureCertificate(const CertificateFiles& files, int64_t now);

}  // namespace kv::Server

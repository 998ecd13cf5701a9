// The self-signed certificate that the server shows on the loopback address.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace kv::Server {

struct CertificateFiles {
  std::filesystem::path certificate;
  std::filesystem::path key;  // Readable by its owner alone.
};

// Keeps the pair that is there if it is good at the Unix time `now`, and otherwise makes a new one
// for 127.0.0.1 and localhost. A file of the pair that is damaged, or whose other half is, is first
// set aside and logged; one that is only out of date is replaced. False, with `error` naming the
// file, when the pair cannot be set aside or made.
bool EnsureCertificate(const CertificateFiles& files, int64_t now, std::string& error);

}  // namespace kv::Server

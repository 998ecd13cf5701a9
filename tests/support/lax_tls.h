// What a peer left lax, by its own settings and by the system's OpenSSL configuration, may offer:
// the program must hold its own TLS policy against each, from either end of a connection.
#pragma once

#include <openssl/ssl.h>

namespace kv {

// The laxest system configuration, from the project's root folder, where the tests run.
inline constexpr const char* kLaxOpenSslConfig = "tests/support/lax_openssl.cnf";

struct LaxTlsOffer {
  const char* name;
  int newestVersion;
  const char* suites;  // Of TLS 1.2 and below; TLS 1.3 is not offered.
  bool accepted;       // By the program's own policy.
};

inline constexpr LaxTlsOffer kLaxTlsOffers[] = {
    {"TLS 1.1", TLS1_1_VERSION, "ALL@SECLEVEL=0", false},
    {"TLS 1.2 with CBC suites only", TLS1_2_VERSION,
     "ECDHE-ECDSA-AES128-SHA:ECDHE-ECDSA-AES256-SHA:ECDHE-ECDSA-AES128-SHA256@SECLEVEL=0", false},
    {"TLS 1.2 with AES-GCM", TLS1_2_VERSION, "ECDHE-ECDSA-AES128-GCM-SHA256@SECLEVEL=0", true},
    {"TLS 1.2 with ChaCha20", TLS1_2_VERSION, "ECDHE-ECDSA-CHACHA20-POLY1305@SECLEVEL=0", true},
};

// Has `context` make that offer and no other, whatever the system's configuration allows. False
// when the library knows none of its suites.
inline bool Offer(SSL_CTX& context, const LaxTlsOffer& offer) {
  SSL_CTX_set_security_level(&context, 0);
  SSL_CTX_set_min_proto_version(&context, TLS1_VERSION);
  SSL_CTX_set_max_proto_version(&context, offer.newestVersion);
  return SSL_CTX_set_cipher_list(&context, offer.suites) == 1;
}

}  // namespace kv

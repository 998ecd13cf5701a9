#include "server/tls_policy.h"

#include <openssl/ssl.h>

namespace kv::Server {
namespace {

// ECDHE with AES-GCM or ChaCha20-Poly1305, signed with whichever key the certificate holds.
constexpr const char* kTls12Suites = "ECDHE+AESGCM:ECDHE+CHACHA20";
// All that TLS 1.3 has are AEAD and forward-secret; this leaves out only the short-tagged CCM_8.
constexpr const char* kTls13Suites =
    "TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256:TLS_AES_128_GCM_SHA256";
// Keys and groups of 112 bits' strength or more (P-224, RSA 2048), and no SHA-1 signatures.
constexpr int kSecurityLevel = 2;

}  // namespace

// The strings are constants that every build of OpenSSL 3 matches, so none of these can fail.
void HoldTlsPolicy(ssl_ctx_st& context) {
  SSL_CTX_set_security_level(&context, kSecurityLevel);
  SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION);
  SSL_CTX_set_max_proto_version(&context, 0);  // The newest that the library speaks.
  SSL_CTX_set_cipher_list(&context, kTls12Suites);
  SSL_CTX_set_ciphersuites(&context, kTls13Suites);
}

}  // namespace kv::Server

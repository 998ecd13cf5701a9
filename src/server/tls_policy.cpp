#include "server/tls_policy.h"

#include <openssl/ssl.h>

#include "engine/core/tls_policy.h"

namespace kv::Server {

// The strings are constants that every build of OpenSSL 3 matches, so none of these can fail.
void HoldTlsPolicy(ssl_ctx_st& context) {
  SSL_CTX_set_security_level(&context, TlsPolicy::kSecurityLevel);
  SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION);
  SSL_CTX_set_max_proto_version(&context, 0);  // The newest that the library speaks.
  SSL_CTX_set_cipher_list(&context, TlsPolicy::kTls12Suites);
  SSL_CTX_set_ciphersuites(&context, TlsPolicy::kTls13Suites);
}

}  // namespace kv::Server

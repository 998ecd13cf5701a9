// Holds the server to the TLS of engine/core/tls_policy.h, over whatever the system's OpenSSL
// configuration allows.
#pragma once

struct ssl_ctx_st;

namespace kv::Server {

// Sets the versions, suites and security level of `context`, over whatever the configuration set.
void HoldTlsPolicy(ssl_ctx_st& context);

}  // namespace kv::Server

// The TLS that the server speaks, set by the program whatever the system's OpenSSL configuration
// allows: TLS 1.2 at the least, and only suites that are forward-secret and authenticated.
#pragma once

struct ssl_ctx_st;

namespace kv::Server {

// Sets the versions, suites and security level of `context`, over whatever the configuration set.
void HoldTlsPolicy(ssl_ctx_st& context);

}  // namespace kv::Server

// The TLS that this program speaks at either end, the game's client or its server, set by the
// program whatever the system's OpenSSL configuration allows: TLS 1.2 at the least, and only
// suites that are forward-secret and authenticated.
#pragma once

namespace kv::TlsPolicy {

// ECDHE with AES-GCM or ChaCha20-Poly1305, signed with whichever key the certificate holds.
inline constexpr const char* kTls12Suites = "ECDHE+AESGCM:ECDHE+CHACHA20";
// All that TLS 1.3 has are AEAD and forward-secret; this leaves out only the short-tagged CCM_8.
inline constexpr const char* kTls13Suites =
    "TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256:TLS_AES_128_GCM_SHA256";
// Keys and groups of 112 bits' strength or more (P-224, RSA 2048), and no SHA-1 signatures.
inline constexpr int kSecurityLevel = 2;

}  // namespace kv::TlsPolicy

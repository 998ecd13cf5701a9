#include "server/certificate.h"

#include <fcntl.h>
#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <fmt/core.h>
#include <openssl/err.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "server/dice.h"
#include "server/rules.h"

namespace kv::Server {
namespace {

constexpr time_t kLifetime = 365 * Rules::kDay;
// A new certificate is good from this long ago, in case the clock is put back a little; an old one
// is renewed this long before its end, so that it does not expire under a running game.
constexpr time_t kMargin = 7 * Rules::kDay;

constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;
constexpr mode_t kPublic = kPrivate | S_IRGRP | S_IROTH;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using Bio = Owned<BIO, BIO_free>;
using Certificate = Owned<X509, X509_free>;
using Extension = Owned<X509_EXTENSION, X509_EXTENSION_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

// One file of the pair as it was found.
template <class T>
struct Found {
  T value;  // Empty when the file is missing or cannot serve.
  bool isThere = false;
  std::string fault;  // Why a file that is there cannot serve.
};

// Reads a PEM file with `Read`, one of OpenSSL's PEM_read_bio functions.
template <class T, auto Read>
Found<T> ReadPem(const std::filesystem::path& file, const char* holds) {
  Found<T> found;
  std::error_code unknown;
  found.isThere = std::filesystem::exists(file, unknown) || unknown;
  if (!found.isThere) return found;
  std::error_code unreadable;
  const std::optional<std::string> bytes = ReadFile(file, unreadable);
  if (!bytes) {
    found.fault = unreadable ? "it cannot be read: " + unreadable.message() : "it cannot be read";
    return found;
  }
  if (bytes->empty()) {
    found.fault = "it is empty";
    return found;
  }
  const Bio memory(BIO_new_mem_buf(bytes->data(), static_cast<int>(bytes->size())));
  char noPassword[] = "";
  found.value = T(memory ? Read(memory.get(), nullptr, nullptr, noPassword) : nullptr);
  if (!found.value) {
    found.fault = fmt::format("it holds no {} in PEM form, or one cut short", holds);
  }
  ERR_clear_error();
  return found;
}

// The certificate is made by this server and signs itself, so a signature that does not hold is
// damage; one issued by someone else is left to the clients that trust its issuer.
bool SignatureHolds(X509* certificate) {
  if (X509_check_issued(certificate, certificate) != X509_V_OK) return true;
  const bool holds = X509_verify(certificate, X509_get0_pubkey(certificate)) == 1;
  ERR_clear_error();
  return holds;
}

// One file of a pair that is to be replaced, and why.
struct Unusable {
  const char* kind;
  const std::filesystem::path& file;
  bool isThere;
  std::string fault;      // Empty when the file is sound but its other half is not,
  std::string otherHalf;  // which this says how.
};

// Sets each file that is there aside, and logs it; false, with `error` said, when one cannot be
// moved, so that nothing is written over it.
bool SetPairAside(std::initializer_list<Unusable> pair, std::string& error) {
  for (const auto& [kind, file, isThere, fault, otherHalf] : pair) {
    if (!isThere) continue;
    std::error_code failure;
    const std::filesystem::path aside = SetAside(file, failure);
    if (aside.empty()) {
      error =
          fmt::format("The server's {} {} cannot be used: {}, and cannot be set aside as {}: {}",
                      kind, file.string(), fault.empty() ? otherHalf : fault,
                      AsidePath(file).string(), failure.message());
      return false;
    }
    if (fault.empty()) {
      Log::Warning(
          "The server's {} {} is of no use alone, since {}. It is kept as {}, and a new pair is "
          "made",
          kind, file.string(), otherHalf, aside.string());
    } else {
      Log::Error("The server's {} {} cannot be used: {}. It is kept as {}, and a new pair is made",
                 kind, file.string(), fault, aside.string());
    }
  }
  return true;
}

bool AddExtension(X509* certificate, int id, const char* value) {
  const Extension extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value));
  return extension && X509_add_ext(certificate, extension.get(), -1);
}

// It is no authority: whoever trusts it trusts this server, and nothing that its key might sign.
bool Issue(X509* certificate, EVP_PKEY* key, time_t now) {
  X509_NAME* name = X509_get_subject_name(certificate);
  const auto* commonName = reinterpret_cast<const unsigned char*>("Korvane local server");
  return X509_set_version(certificate, X509_VERSION_3) &&
         ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), SecureNumber() | 1) &&
         ASN1_TIME_set(X509_getm_notBefore(certificate), now - kMargin) &&
         ASN1_TIME_set(X509_getm_notAfter(certificate), now + kLifetime) &&
         X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
         X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key) &&
         AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
         AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE") &&
         AddExtension(certificate, NID_ext_key_usage, "serverAuth") &&
         X509_sign(certificate, key, EVP_sha256()) > 0;
}

// The file has its mode before it has any content.
Bio CreateFile(const std::filesystem::path& file, mode_t mode) {
  unlink(file.c_str());
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  return Bio(descriptor < 0 ? nullptr : BIO_new_fd(descriptor, BIO_CLOSE));
}

// A pair that cannot be written whole is removed, so that the next start makes one afresh rather
// than find a half-written one damaged.
bool Renew(const CertificateFiles& files, time_t now, std::string& error) {
  const Key key(EVP_EC_gen("P-256"));
  const Certificate certificate(X509_new());
  if (!key || !certificate || !Issue(certificate.get(), key.get(), now)) {
    error = fmt::format("Cannot make the server's certificate {}", files.certificate.string());
    return false;
  }

  const auto write = [&](const char* kind, const std::filesystem::path& file, mode_t mode,
                         auto&& put) {
    errno = 0;
    const Bio bio = CreateFile(file, mode);
    if (bio && put(bio.get())) return true;
    error = fmt::format("The server's {} {} cannot be written: {}", kind, file.string(),
                        errno != 0 ? std::strerror(errno) : "the writing failed");
    return false;
  };
  const bool written = write("key", files.key, kPrivate,
                             [&](BIO* bio) {
                               return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0,
                                                               nullptr, nullptr) == 1;
                             }) &&
                       write("certificate", files.certificate, kPublic, [&](BIO* bio) {
                         return PEM_write_bio_X509(bio, certificate.get()) == 1;
                       });
  if (!written) {
    unlink(files.key.c_str());
    unlink(files.certificate.c_str());
  }
  return written;
}

}  // namespace

bool EnsureCertificate(const CertificateFiles& files, int64_t now, std::string& error) {
  const auto certificate =
      ReadPem<Certificate, PEM_read_bio_X509>(files.certificate, "certificate");
  const auto key = ReadPem<Key, PEM_read_bio_PrivateKey>(files.key, "private key");
  if (!certificate.isThere && !key.isThere) return Renew(files, now, error);

  std::string certificateFault = certificate.fault;
  std::string keyFault = key.fault;
  if (certificate.value && !SignatureHolds(certificate.value.get())) {
    certificateFault = "its signature does not hold";
  }
  if (certificate.value && key.value &&
      X509_check_private_key(certificate.value.get(), key.value.get()) != 1) {
    ERR_clear_error();
    certificateFault = fmt::format("it does not belong with the key {}", files.key.string());
    keyFault =
        fmt::format("it does not belong with the certificate {}", files.certificate.string());
  }
  // The sound half of a broken pair is kept too, since a client may still hold the certificate.
  if (!certificateFault.empty() || !keyFault.empty() || !certificate.isThere || !key.isThere) {
    const auto otherHalf = [](const std::filesystem::path& file, const auto& found) {
      return fmt::format("its other half {} {}", file.string(),
                         found.isThere ? "cannot be used" : "is missing");
    };
    return SetPairAside({{"certificate", files.certificate, certificate.isThere, certificateFault,
                          otherHalf(files.key, key)},
                         {"key", files.key, key.isThere, keyFault,
                          otherHalf(files.certificate, certificate)}},
                        error) &&
           Renew(files, now, error);
  }

  // A whole pair out of its dates is replaced as it is: nothing in it was damaged.
  X509* held = certificate.value.get();
  time_t soon = now + kMargin;
  if (X509_cmp_time(X509_get0_notBefore(held), &now) < 0 &&
      X509_cmp_time(X509_get0_notAfter(held), &soon) > 0) {
    return true;
  }
  Log::Info("The server's certificate {} is out of its dates, or soon will be, and is renewed",
            files.certificate.string());
  return Renew(files, now, error);
}

}  // namespace kv::Server

#include "server/certificate.h"

#include <fcntl.h>
#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <memory>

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

bool IsUsable(const CertificateFiles& files, time_t now) {
  const Bio certificateFile(BIO_new_file(files.certificate.c_str(), "r"));
  const Bio keyFile(BIO_new_file(files.key.c_str(), "r"));
  if (!certificateFile || !keyFile) return false;

  char noPassword[] = "";
  const Certificate certificate(
      PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, noPassword));
  const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, noPassword));
  time_t soon = now + kMargin;
  return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
         X509_cmp_time(X509_get0_notBefore(certificate.get()), &now) < 0 &&
         X509_cmp_time(X509_get0_notAfter(certificate.get()), &soon) > 0;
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

// The file has its mode before it has any content. One left half written fails IsUsable at the next
// start and is made again.
Bio CreateFile(const std::filesystem::path& file, mode_t mode) {
  unlink(file.c_str());
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  return Bio(descriptor < 0 ? nullptr : BIO_new_fd(descriptor, BIO_CLOSE));
}

bool Renew(const CertificateFiles& files, time_t now) {
  const Key key(EVP_EC_gen("P-256"));
  const Certificate certificate(X509_new());
  if (!key || !certificate || !Issue(certificate.get(), key.get(), now)) return false;

  const Bio keyFile = CreateFile(files.key, kPrivate);
  const Bio certificateFile = CreateFile(files.certificate, kPublic);
  return keyFile && certificateFile &&
         PEM_write_bio_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr,
                                  nullptr) &&
         PEM_write_bio_X509(certificateFile.get(), certificate.get());
}

}  // namespace

bool EnsureCertificate(const CertificateFiles& files, int64_t now) {
  return IsUsable(files, now) || Renew(files, now);
}

}  // namespace kv::Server

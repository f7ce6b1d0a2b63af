/*
 * Builds a self-signed X.509 certificate and its key with OpenSSL and returns both as PEM text.
 * Smart pointers own the OpenSSL objects, and Check turns a failed step into an exception, so an
 * early exit frees what was made before it. Only the certificate is ever written to disk; the key
 * stays in memory.
 */
#include "support/net/TestCert.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void Check(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

// The pointer handed back belongs to the BIO, so the text is copied here, before the caller's BIO
// is freed.
std::string BioText(BIO* bio) {
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(n));
}

} // namespace

CTestCert CTestCert::Make(const std::vector<std::string>& dnsNames, const std::vector<std::string>& ipAddresses) {
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");
    CertPtr cert(X509_new());
    Check(cert != nullptr, "certificate allocation");
    // The field counts from zero: 2 means X.509 version 3, which the extensions below require.
    X509_set_version(cert.get(), 2);
    // A random serial keeps two certificates made in one run apart.
    uint32_t serial = 0;
    RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial);
    // Keeping 31 bits and adding one makes the serial positive: a random 0x80000000 is masked to 0
    // and stored as 1.
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), static_cast<long>(serial & 0x7FFFFFFF) + 1);
    // Seconds relative to now; the start in the past tolerates clocks that disagree a little.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    const std::string cn = dnsNames.empty() ? std::string("test peer") : dnsNames.front();
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0);
    // Issuer equal to subject makes it self-signed. The name is copied, so the CN must be in it
    // already.
    X509_set_issuer_name(cert.get(), name);

    std::string san;
    for (const auto& d : dnsNames)
        san += (san.empty() ? "" : ",") + std::string("DNS:") + d;
    for (const auto& ip : ipAddresses)
        san += (san.empty() ? "" : ",") + std::string("IP:") + ip;
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
    const std::pair<int, std::string> exts[] = {
        {NID_basic_constraints, "critical,CA:TRUE"},
        {NID_key_usage, "critical,digitalSignature,keyCertSign"},
        {NID_subject_alt_name, san},
    };
    for (const auto& [nid, value] : exts) {
        if (value.empty())
            continue;
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
        Check(ext != nullptr, "extension");
        X509_add_ext(cert.get(), ext, -1);
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers every field set above.
    Check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signing");

    CTestCert out;
    BioPtr certBio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_X509(certBio.get(), cert.get()) == 1, "certificate PEM");
    out.certPem = BioText(certBio.get());
    BioPtr keyBio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1, "key PEM");
    out.keyPem = BioText(keyBio.get());
    return out;
}

std::string CTestCert::WriteCertFile() const {
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir && *dir ? dir : "/tmp") + "/qel-peer-cert-XXXXXX";
    // mkstemp replaces the X's in place, so it needs a writable buffer ending in a zero byte.
    std::vector<char> buf(path.begin(), path.end());
    buf.push_back('\0');
    const int fd = mkstemp(buf.data());
    Check(fd >= 0, "temporary file");
    const ssize_t n = write(fd, certPem.data(), certPem.size());
    close(fd);
    Check(n == static_cast<ssize_t>(certPem.size()), "writing the certificate file");
    return std::string(buf.data());
}

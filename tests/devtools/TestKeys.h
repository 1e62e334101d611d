#pragma once
// A service-account key made at run time, in the file forms the client reads, and the public
// half to check signatures with. One RSA key per test process.

#include "foundation/helpers/Base64.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace devtoolstest {

inline std::string bioText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(size));
}

class TestKeys {
public:
    static constexpr std::string_view password = "grumpy-snorvy-p12-pass";

    static const TestKeys& shared() {
        static const TestKeys keys;
        return keys;
    }

    EVP_PKEY* key() const { return key_.get(); }

    std::string pem() const {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_PrivateKey(bio.get(), key(), nullptr, nullptr, 0, nullptr, nullptr);
        return bioText(bio.get());
    }

    std::string encryptedPem() const {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        const std::string pass(password);
        PEM_write_bio_PKCS8PrivateKey(bio.get(), key(), EVP_aes_256_cbc(), pass.data(),
                                      static_cast<int>(pass.size()), nullptr, nullptr);
        return bioText(bio.get());
    }

    // Today's PKCS#12: AES and PBKDF2.
    std::string pkcs12() const { return makePkcs12(nullptr, -1, -1); }

    // The RC2 and 3DES bags of files from older key consoles, written in a library context of
    // its own so that the process's context does not get the legacy provider from the test.
    std::string legacyPkcs12() const {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(context, "legacy");
        OSSL_PROVIDER* fallback = OSSL_PROVIDER_load(context, "default");
        if (legacy == nullptr || fallback == nullptr) throw std::runtime_error("no legacy provider");
        std::string bytes =
            makePkcs12(context, NID_pbe_WithSHA1And3_Key_TripleDES_CBC, NID_pbe_WithSHA1And40BitRC2_CBC);
        OSSL_PROVIDER_unload(legacy);
        OSSL_PROVIDER_unload(fallback);
        OSSL_LIB_CTX_free(context);
        return bytes;
    }

    std::string jsonKey(std::string_view clientEmail) const {
        std::string escaped;
        for (const char c : pem())
            escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
        return "{\"type\":\"service_account\",\"client_email\":\"" + std::string(clientEmail) +
               "\",\"private_key\":\"" + escaped + "\"}";
    }

    // RS256 check of a signature over `data`.
    bool verifies(std::string_view data, std::string_view signature) const {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        const bool ok =
            EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, key()) == 1 &&
            EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.data()),
                             signature.size(), reinterpret_cast<const unsigned char*>(data.data()),
                             data.size()) == 1;
        EVP_MD_CTX_free(context);
        return ok;
    }

    // Lines of the key's PEM body: none of them may ever show up in a log.
    std::string pemBodyLine() const {
        const std::string text = pem();
        const size_t start = text.find('\n') + 1;
        return text.substr(start, text.find('\n', start) - start);
    }

private:
    TestKeys() : key_(EVP_RSA_gen(2048), &EVP_PKEY_free) {
        if (!key_) throw std::runtime_error("RSA key generation failed");
    }

    // A self-signed certificate beside the key, as key consoles write them.
    std::unique_ptr<X509, decltype(&X509_free)> certificate() const {
        std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600L * 24 * 365);
        X509_set_pubkey(cert.get(), key());
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("snorvy-tools"), -1, -1, 0);
        X509_set_issuer_name(cert.get(), name);
        X509_sign(cert.get(), key(), EVP_sha256());
        return cert;
    }

    std::string makePkcs12(OSSL_LIB_CTX* context, int keyNid, int certNid) const {
        const std::string pass(password);
        auto cert = certificate();
        PKCS12* p12 = PKCS12_create_ex(pass.c_str(), "privatekey", key(), cert.get(), nullptr, keyNid,
                                       certNid, 0, 0, 0, context, nullptr);
        if (p12 == nullptr) throw std::runtime_error("PKCS12_create failed");
        unsigned char* der = nullptr;
        const int length = i2d_PKCS12(p12, &der);
        std::string bytes(reinterpret_cast<char*>(der), static_cast<size_t>(length));
        OPENSSL_free(der);
        PKCS12_free(p12);
        return bytes;
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

} // namespace devtoolstest

/*
 * Turns the bytes of a key file into an OpenSSL key and signs with it. load() picks a parser by
 * content, and the parsers hand back a raw EVP_PKEY that load() either wraps in an RsaPrivateKey
 * or frees. Failure reasons come from OpenSSL's per-thread error queue, so load() and signSha256()
 * empty it before they start, and takeOpenSslError() empties it again after a failure.
 */
#include "platform/crypto/RsaPrivateKey.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <climits>
#include <mutex>

namespace platform {
namespace {

// The oldest error OpenSSL queued on this thread, then the queue cleared.
std::string takeOpenSslError(std::string_view fallback) {
    // The code is taken before the clear, which drops the whole queue, so a later failure can't
    // report an entry left over from this one.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return std::string(fallback);
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

struct BioDeleter {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using BioPtr = std::unique_ptr<BIO, BioDeleter>;

// The BIO reads the caller's bytes in place, so they must outlive it. OpenSSL takes the length as
// an int, so a size above INT_MAX gives null instead of being cut by the cast.
BioPtr memoryBio(std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    return BioPtr(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
}

// Loading a provider by hand turns off the automatic default one, so both are loaded together;
// once for the process, and kept.
bool loadLegacyProvider() {
    static std::once_flag once;
    static bool loaded = false;
    // Later callers share the first result; a failed load is remembered too and not tried again.
    std::call_once(once, [] {
        OSSL_PROVIDER* fallback = OSSL_PROVIDER_load(nullptr, "default");
        OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
        loaded = fallback != nullptr && legacy != nullptr;
        // The outcome is kept in loaded; errors left in the queue here would be reported as the
        // reason for the next failed parse.
        ERR_clear_error();
    });
    return loaded;
}

// load() looks for the opening words "not a PKCS#12" to tell another format from a PKCS#12 file
// that would not open, so that message must keep them. The caller owns the returned key.
EVP_PKEY* parsePkcs12(std::string_view bytes, std::string_view password, std::string& error) {
    BioPtr bio = memoryBio(bytes);
    if (!bio) {
        error = "the key file is too large";
        return nullptr;
    }
    PKCS12* p12 = d2i_PKCS12_bio(bio.get(), nullptr);
    if (p12 == nullptr) {
        error = "not a PKCS#12 file: " + takeOpenSslError("unreadable");
        return nullptr;
    }
    // PKCS12_parse wants a null-terminated string, which a string_view does not promise.
    const std::string pass(password);
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    const int parsed = PKCS12_parse(p12, pass.c_str(), &key, &cert, nullptr);
    PKCS12_free(p12);
    X509_free(cert);
    if (parsed != 1) {
        error = "the PKCS#12 file does not open with this password: " + takeOpenSslError("unreadable");
        EVP_PKEY_free(key);
        return nullptr;
    }
    // A file with only certificates can parse well and still give no key, so this case needs its
    // own message.
    if (key == nullptr) error = "the PKCS#12 file holds no private key";
    return key;
}

int passwordCallback(char* buffer, int size, int /*rwflag*/, void* userData) {
    const auto* password = static_cast<const std::string*>(userData);
    // A password longer than the buffer is refused, not cut short. One of exactly size bytes fits,
    // because no terminating null is written.
    if (size <= 0 || password->size() > static_cast<size_t>(size)) return 0;
    password->copy(buffer, password->size());
    return static_cast<int>(password->size());
}

EVP_PKEY* parsePem(std::string_view bytes, std::string_view password, std::string& error) {
    BioPtr bio = memoryBio(bytes);
    if (!bio) {
        error = "the key file is too large";
        return nullptr;
    }
    std::string pass(password);
    // The callback runs within this call, when the key is encrypted, so a pointer to the local
    // pass lives long enough.
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio.get(), nullptr, &passwordCallback, &pass);
    if (key == nullptr)
        error = "the PEM text holds no private key that opens: " + takeOpenSslError("unreadable");
    return key;
}

EVP_PKEY* parseDer(std::string_view bytes, std::string& error) {
    BioPtr bio = memoryBio(bytes);
    EVP_PKEY* key = bio ? d2i_PrivateKey_bio(bio.get(), nullptr) : nullptr;
    if (key == nullptr) error = "not a DER private key: " + takeOpenSslError("unreadable");
    return key;
}

} // namespace

void RsaPrivateKey::KeyDeleter::operator()(void* key) const {
    EVP_PKEY_free(static_cast<EVP_PKEY*>(key));
}

// PEM is known by its marker. Other bytes are tried as PKCS#12, again with the legacy provider if
// they are PKCS#12 but did not open, and as bare DER only if they are not PKCS#12 at all.
std::optional<RsaPrivateKey> RsaPrivateKey::load(std::string_view fileBytes, std::string_view password,
                                                 std::string& error) {
    ERR_clear_error();
    EVP_PKEY* key = nullptr;
    if (fileBytes.find("-----BEGIN") != std::string_view::npos) {
        key = parsePem(fileBytes, password, error);
    } else {
        std::string pkcs12Error;
        key = parsePkcs12(fileBytes, password, pkcs12Error);
        // An older file's RC2 or 3DES bag fails under the default provider alone.
        if (key == nullptr && pkcs12Error.rfind("not a PKCS#12", 0) != 0 && loadLegacyProvider())
            key = parsePkcs12(fileBytes, password, pkcs12Error);
        if (key == nullptr && pkcs12Error.rfind("not a PKCS#12", 0) == 0) key = parseDer(fileBytes, error);
        if (key == nullptr && error.empty()) error = pkcs12Error;
    }
    if (key == nullptr) return std::nullopt;
    // The key is still a raw pointer here, so a refused one, such as an EC key, must be freed by
    // hand; from the return below, key_ owns it.
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        error = "the key is not an RSA key";
        return std::nullopt;
    }
    error.clear();
    return RsaPrivateKey(key);
}

std::optional<std::string> RsaPrivateKey::signSha256(std::string_view data, std::string& error) const {
    ERR_clear_error();
    auto* key = static_cast<EVP_PKEY*>(key_.get());
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    if (context == nullptr) {
        error = "out of memory";
        return std::nullopt;
    }
    std::optional<std::string> signature;
    size_t length = 0;
    // The first EVP_DigestSign has no buffer and only reports the room needed; the second signs
    // and sets length to the bytes written, to which the string is then trimmed.
    if (EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, key) == 1 &&
        EVP_DigestSign(context, nullptr, &length, reinterpret_cast<const unsigned char*>(data.data()),
                       data.size()) == 1) {
        std::string bytes(length, '\0');
        if (EVP_DigestSign(context, reinterpret_cast<unsigned char*>(bytes.data()), &length,
                           reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1) {
            bytes.resize(length);
            signature = std::move(bytes);
        }
    }
    EVP_MD_CTX_free(context);
    if (!signature) error = "signing failed: " + takeOpenSslError("unknown error");
    return signature;
}

// The size of the modulus: a 2048-bit key makes signatures of 2048 / 8 = 256 bytes.
int RsaPrivateKey::bits() const {
    return EVP_PKEY_get_bits(static_cast<EVP_PKEY*>(key_.get()));
}

} // namespace platform

#pragma once
// An RSA private key for signing, read with OpenSSL from the files key stores hand out: PKCS#12
// (".p12"; older files use ciphers that OpenSSL 3 keeps in its legacy provider, loaded when such
// a file needs it), PEM (plain or encrypted) or DER.
//
// Errors say what went wrong without the password or any key material.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class RsaPrivateKey {
public:
    // None, with the reason in `error`, when the bytes hold no RSA private key that opens with
    // the password.
    static std::optional<RsaPrivateKey> load(std::string_view fileBytes, std::string_view password,
                                             std::string& error);

    // RSASSA-PKCS1-v1_5 with SHA-256 over `data`: the raw signature bytes, or none with the reason.
    std::optional<std::string> signSha256(std::string_view data, std::string& error) const;

    int bits() const;

private:
    struct KeyDeleter {
        void operator()(void* key) const;
    };
    explicit RsaPrivateKey(void* key) : key_(key) {}
    std::unique_ptr<void, KeyDeleter> key_; // EVP_PKEY
};

} // namespace platform

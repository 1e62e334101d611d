#pragma once
// The service account's signing key, read from the settings of the run: a key file on disk, or
// the file's bytes as base64 text. The file may be a PKCS#12 or PEM key, or the JSON key that
// the account console hands out (its "private_key", and its "client_email" when the settings
// name none).

#include "devtools/google/GoogleAPISettings.h"
#include "platform/crypto/RsaPrivateKey.h"

#include <optional>
#include <string>

struct GoogleServiceAccountKey {
    platform::RsaPrivateKey key;
    std::string clientEmail; // from a JSON key; empty otherwise

    // None, with the reason (never a key byte or the password) in `error`.
    static std::optional<GoogleServiceAccountKey> load(const GoogleAPISettings& settings, std::string& error);
};

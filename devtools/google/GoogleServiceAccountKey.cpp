#include "devtools/google/GoogleServiceAccountKey.h"

#include "devtools/google/FileBytes.h"
#include "foundation/helpers/Base64.h"

#include <nlohmann/json.hpp>

namespace {

bool looksLikeJson(const std::string& bytes) {
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string::npos && bytes[first] == '{';
}

} // namespace

std::optional<GoogleServiceAccountKey> GoogleServiceAccountKey::load(const GoogleAPISettings& settings,
                                                                     std::string& error) {
    std::optional<std::string> bytes;
    if (!settings.keyFile.empty()) {
        bytes = readFileBytes(settings.keyFile, error);
        if (!bytes) return std::nullopt;
    } else if (!settings.certBase64.empty()) {
        bytes = Base64::decode(settings.certBase64);
        if (!bytes) {
            error = "the key's base64 text is not base64";
            return std::nullopt;
        }
    } else {
        error = "no service-account key is set";
        return std::nullopt;
    }

    std::string clientEmail;
    if (looksLikeJson(*bytes)) {
        const nlohmann::json keyFile = nlohmann::json::parse(*bytes, nullptr, false);
        if (!keyFile.is_object() || !keyFile.contains("private_key") || !keyFile["private_key"].is_string()) {
            error = "the JSON key file has no \"private_key\" text";
            return std::nullopt;
        }
        if (keyFile.contains("client_email") && keyFile["client_email"].is_string())
            clientEmail = keyFile["client_email"].get<std::string>();
        bytes = keyFile["private_key"].get<std::string>();
    }
    std::optional<platform::RsaPrivateKey> key =
        platform::RsaPrivateKey::load(*bytes, settings.certPassword, error);
    if (!key) return std::nullopt;
    return GoogleServiceAccountKey{std::move(*key), std::move(clientEmail)};
}

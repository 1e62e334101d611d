#include "devtools/google/GoogleAPISettings.h"

#include <cstdlib>
#include <vector>

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

GoogleAPISettings GoogleAPISettings::fromEnvironment() {
    GoogleAPISettings settings;
    settings.clientEmail = environment("SNORVY_GOOGLE_CLIENT_EMAIL");
    settings.scope = environment("SNORVY_GOOGLE_SCOPE");
    settings.keyFile = environment("SNORVY_GOOGLE_KEY_FILE");
    settings.certBase64 = environment("SNORVY_GOOGLE_CERT_BASE64");
    settings.certPassword = environment("SNORVY_GOOGLE_CERT_PASSWORD");
    settings.googleGenericAPIHost = environment("SNORVY_GOOGLE_API_URL");
    settings.googleSheetAPIHost = environment("SNORVY_GOOGLE_SHEETS_URL");
    return settings;
}

std::string GoogleAPISettings::tokenEndpoint() const {
    return googleGenericAPIHost + "oauth2/v4/token";
}

std::string GoogleAPISettings::missingForSignIn() const {
    std::vector<std::string> missing;
    if (keyFile.empty() && certBase64.empty())
        missing.emplace_back("no service-account key (SNORVY_GOOGLE_KEY_FILE or SNORVY_GOOGLE_CERT_BASE64)");
    if (googleGenericAPIHost.empty()) missing.emplace_back("no Google APIs base URL (SNORVY_GOOGLE_API_URL)");
    if (scope.empty()) missing.emplace_back("no OAuth scope (SNORVY_GOOGLE_SCOPE)");
    std::string text;
    for (const std::string& part : missing)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

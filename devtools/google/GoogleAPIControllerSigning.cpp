// The signed assertion of the service-account sign-in (a JWS compact token, RS256).

#include "devtools/google/GoogleAPIController.h"
#include "devtools/google/GoogleServiceAccountKey.h"
#include "engine/core/Log.h"
#include "foundation/helpers/Base64.h"

std::string GoogleAPIController::createJWT(const nlohmann::ordered_json& data) {
    // The header as the token endpoint has always been sent it, blank included.
    static constexpr std::string_view header = "{ \"alg\":\"RS256\",\"typ\":\"JWT\"}";
    const std::string signingInput = encodeBase64(header) + "." + encodeBase64(data.dump());
    const std::string signature = RsaSign(signingInput);
    if (signature.empty()) return {};
    return signingInput + "." + signature;
}

std::string GoogleAPIController::RsaSign(std::string_view data) {
    std::string error;
    std::optional<GoogleServiceAccountKey> account = GoogleServiceAccountKey::load(settings(), error);
    if (!account) {
        engine::Log::error("[GoogleAPIController] " + error);
        return {};
    }
    std::optional<std::string> signature = account->key.signSha256(data, error);
    if (!signature) {
        engine::Log::error("[GoogleAPIController] " + error);
        return {};
    }
    return encodeBase64(*signature);
}

std::string GoogleAPIController::encodeBase64(std::string_view bytes) {
    return Base64::encodeUrl(bytes);
}

std::optional<std::string> GoogleAPIController::decodeBase64(std::string_view text) {
    return Base64::decode(text);
}

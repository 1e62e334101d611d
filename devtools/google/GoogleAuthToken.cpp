#include "devtools/google/GoogleAuthToken.h"

#include <nlohmann/json.hpp>

#include <limits>

std::optional<GoogleAuthToken> GoogleAuthToken::CreateFromJSON(std::string_view jsonString) {
    const nlohmann::json reply = nlohmann::json::parse(jsonString, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    GoogleAuthToken token;
    if (auto it = reply.find("access_token"); it != reply.end() && it->is_string())
        token.access_token = it->get<std::string>();
    if (auto it = reply.find("token_type"); it != reply.end() && it->is_string())
        token.token_type = it->get<std::string>();
    if (auto it = reply.find("expires_in"); it != reply.end() && it->is_number()) {
        const double seconds = it->get<double>();
        constexpr double most = std::numeric_limits<int32_t>::max();
        token.expires_in = seconds <= 0      ? 0
                           : seconds >= most ? std::numeric_limits<int32_t>::max()
                                             : static_cast<int32_t>(seconds);
    }
    return token;
}

#pragma once
// An OAuth access token as the token endpoint hands it out. Members of the reply other than
// these three are ignored; missing ones stay empty or 0.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct GoogleAuthToken {
    std::string access_token;
    std::string token_type;
    int32_t expires_in = 0; // seconds

    // None when the text is not a JSON object.
    static std::optional<GoogleAuthToken> CreateFromJSON(std::string_view jsonString);
};

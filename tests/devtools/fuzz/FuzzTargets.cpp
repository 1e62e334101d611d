#include "tests/devtools/fuzz/FuzzTargets.h"

#include "devtools/google/GoogleAPIController.h"
#include "devtools/google/GoogleAPIRequest.h"
#include "devtools/google/GoogleAuthToken.h"
#include "tests/support/fuzz/FuzzScene.h"

#include <string>

namespace fuzzing {
namespace {

platform::HttpResponse reply(long status, std::string_view body) {
    platform::HttpResponse response;
    response.transportOk = true;
    response.status = status;
    response.body = std::string(body);
    return response;
}

// An error status the input picks, so the error paths read the same bodies.
long errorStatus(std::string_view text) {
    return text.empty() ? 500 : 400 + static_cast<unsigned char>(text.back()) % 200;
}

void judgeBoth(std::string_view text, bool holdsCredential) {
    require(GoogleAPIRequest::judge(reply(200, text), holdsCredential).text == text);
    require(!GoogleAPIRequest::judge(reply(errorStatus(text), text), holdsCredential).success);
}

} // namespace

void googleTokenReply(const uint8_t* data, size_t size) {
    const std::string text(asText(data, size));
    if (std::optional<GoogleAuthToken> token = GoogleAuthToken::CreateFromJSON(text))
        require(token->expires_in >= 0);
    judgeBoth(text, true);

    Fresh<GoogleAPIController> client("GoogleAPIController");
    std::string error;
    client->acceptToken(text, error);
    if (error.empty())
        require(client->token && !client->token->access_token.empty() && !client->token->token_type.empty() &&
                client->token->expires_in > GoogleAPIController::kTokenMarginSeconds);
    else
        require(!client->token);
}

void googleApiReply(const uint8_t* data, size_t size) {
    const std::string text(asText(data, size));
    judgeBoth(text, false);
    std::string error;
    if (GoogleAPIController::sheetJsonToFlatFile(text, error))
        require(error.empty());
    else
        require(!error.empty());
    error.clear();
    const std::vector<std::string> tabs = {"0", "Config", "-7"};
    if (auto titles = GoogleAPIController::sheetTitles(text, tabs, error))
        require(titles->size() == tabs.size());
    else
        require(!error.empty());
}

const std::vector<Target>& devtoolsTargets() {
    static const std::vector<Target> all = {
        {"google_token_reply", googleTokenReply},
        {"google_api_reply", googleApiReply},
    };
    return all;
}

} // namespace fuzzing

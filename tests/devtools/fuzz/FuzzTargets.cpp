/*
 * Feeds raw fuzzer bytes, as reply text, to the readers of the Google client and requires what
 * must hold for every input. Both targets turn the bytes into a string and share judgeBoth, which
 * tries the text under a 200 and under an error status. The table at the end pairs each target
 * with the name it is listed under.
 */
#include "tests/devtools/fuzz/FuzzTargets.h"

#include "devtools/google/GoogleAPIController.h"
#include "devtools/google/GoogleAPIRequest.h"
#include "devtools/google/GoogleAuthToken.h"
#include "tests/support/HttpReply.h"
#include "tests/support/fuzz/FuzzScene.h"

#include <string>

namespace fuzzing {
namespace {

using testsupport::errorStatusFor;
using testsupport::httpReply;

// A success hands on the reply whole; a failure says why in a few hundred bytes at most, however
// long the reply.
void judgeBoth(std::string_view text, bool holdsCredential) {
    const GoogleAPIRequest::Outcome ok = GoogleAPIRequest::judge(httpReply(200, text), holdsCredential);
    require(ok.success ? ok.text == text : ok.text.size() < 600);
    const GoogleAPIRequest::Outcome refused =
        GoogleAPIRequest::judge(httpReply(errorStatusFor(text), text), holdsCredential);
    require(!refused.success && refused.text.size() < 600);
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
    // An empty error marks success, so it decides which state the client must be in: a complete
    // token that outlives the margin, or no token at all.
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
    // A message left over from the flat-file read would satisfy the last check even if sheetTitles
    // failed without setting one.
    error.clear();
    const std::vector<std::string> tabs = {"0", "Config", "-7"};
    if (auto titles = GoogleAPIController::sheetTitles(text, tabs, error))
        require(titles->size() == tabs.size());
    else
        require(!error.empty());
}

const std::vector<Target>& devtoolsTargets() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<Target> all = {
        {"google_token_reply", googleTokenReply},
        {"google_api_reply", googleApiReply},
    };
    return all;
}

} // namespace fuzzing

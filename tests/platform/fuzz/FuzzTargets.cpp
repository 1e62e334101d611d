/*
 * Feeds arbitrary bytes to the platform code that reads saved files and network replies, and uses
 * require() to check what must hold for every input. Each target takes a data pointer and a size,
 * and platformTargets() lists them by name. The reply targets wrap the bytes in an HTTP reply or
 * pass them straight to the parser, then check that the parts of the result agree with each other;
 * malformed input may fail, but not with a contradictory result.
 */
#include "tests/platform/fuzz/FuzzTargets.h"

#include "engine/core/render/ImageCodec.h"
#include "engine/desktop/render/SdlImageCodec.h"
#include "platform/cloud/LaterFrame.h"
#include "platform/gameservices/JsonFileGameServices.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/NtpClient.h"
#include "platform/social/GraphSocialNetwork.h"
#include "tests/support/HttpReply.h"
#include "tests/support/fuzz/ScratchFolder.h"

#include <string>

namespace fuzzing {
namespace {

using testsupport::errorStatusFor;
using testsupport::httpReply;

// `body` must be the same bytes `result` was read from, since the declared size is taken from it
// again. A texture excludes an error, while the dictionary must be a JSON object with or without a
// texture.
void checkGraph(std::string_view body, const platform::GraphResult& result) {
    if (result.texture) {
        require(!result.error);
        // What was decoded is what the header declared, so the size check sees the real thing.
        const auto size = engine::ImageCodec::declaredSize(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
        require(size && size->width == result.texture->width && size->height == result.texture->height);
        // One element per pixel: a 3 by 2 picture needs exactly 6. The casts come before the
        // multiplication so that it is done in size_t.
        require(result.texture->pixels.size() ==
                static_cast<size_t>(result.texture->width) * static_cast<size_t>(result.texture->height));
    }
    require(result.resultDictionary.is_object());
}

// Reads exactly eight bytes, most significant first, so the caller must have checked the length.
// Six zero bytes followed by 01 02 give 0x0102, or 258.
uint64_t bigEndian64(const uint8_t* p) {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | p[i];
    return value;
}

} // namespace

void gameServicesFile(const uint8_t* data, size_t size) {
    const std::filesystem::path path = scratchFile(platform::JsonFileGameServices::fileName, data, size);
    platform::JsonFileGameServices services(path);
    // Using a name found in the file makes the calls below reach entries the fuzzer wrote. The
    // fixed name serves when the section is missing, isn't an object or is empty.
    std::string board = "board";
    if (auto boards = services.contents().find("leaderboards");
        boards != services.contents().end() && boards->is_object() && !boards->empty())
        board = boards->begin().key();
    std::string achievement = "achievement";
    if (auto achievements = services.contents().find("achievements");
        achievements != services.contents().end() && achievements->is_object() && !achievements->empty())
        achievement = achievements->begin().key();

    // Scores come best first, whatever order the file keeps them in.
    auto bestFirst = [](bool, const std::vector<platform::GameServices::Score>& scores) {
        // Starts at 1 to compare neighbours, so lists of no or one score pass, and equal scores
        // are allowed.
        for (size_t i = 1; i < scores.size(); ++i)
            require(scores[i - 1].value >= scores[i].value);
    };
    services.loadAchievementDescriptions([](const auto&) {});
    services.loadScores(board, bestFirst);
    services.showAchievementsUI();
    services.showLeaderboardUI();
    services.reportAchievementProgress(achievement, 50, nullptr);
    services.reportScore(7, board, nullptr);
    if (!services.isAuthenticated()) services.authenticate(nullptr);
    // Loaded again so the order is also checked after a score of 7 has been reported to the same
    // board.
    services.loadScores(board, bestFirst);
    // Runs last so that anything due from the calls above happens within this input. bestFirst
    // captures nothing, so it can be called late.
    platform::LaterFrame::runDue();
}

void socialLoginReply(const uint8_t* data, size_t size) {
    const std::string_view text = asText(data, size);
    for (long status : {200L, errorStatusFor(text)}) {
        // A fresh session for each status, so a token from the 200 reply can't be mistaken for one
        // from the error reply.
        platform::GraphSession session;
        const platform::SocialLoginResult result =
            platform::GraphSocialNetwork::readLogin(httpReply(status, text), session);
        // A token may appear only with a clean result, and then needs both a secret and a user id.
        // Without a token nothing more is required.
        if (session.token) {
            require(result.error.empty() && !result.cancelled);
            require(!session.token->secret.empty() && !session.token->visible.userId.empty());
        }
    }
}

void graphReply(const uint8_t* data, size_t size) {
    engine::desktop::SdlImageCodec::installIfMissing();
    const std::string_view text = asText(data, size);
    checkGraph(text, platform::GraphSocialNetwork::readGraph(httpReply(200, text)));
    const platform::GraphResult failed =
        platform::GraphSocialNetwork::readGraph(httpReply(errorStatusFor(text), text));
    // The status alone must produce an error, even when the same body reads well with 200.
    require(failed.error.has_value());
}

// Checks the successful reply only; graphReply also tries the body with an error status.
void pictureReply(const uint8_t* data, size_t size) {
    engine::desktop::SdlImageCodec::installIfMissing();
    checkGraph(asText(data, size),
               platform::GraphSocialNetwork::readGraph(httpReply(200, asText(data, size))));
}

void ntpReply(const uint8_t* data, size_t size) {
    // A packet that echoes its own origin field answers the request; the fixed one mostly doesn't.
    const uint64_t echoed = size >= 32 ? bigEndian64(data + 24) : 1;
    for (uint64_t request : {echoed, uint64_t{0x0123456789abcdef}}) {
        // Empty input goes in as a null pointer with size 0, so the parser must check the size
        // before reading. The result must be either ok without an error text or not ok with one.
        const platform::NtpResult result = platform::parseNtpReply(size == 0 ? nullptr : data, size, request);
        require(result.ok == result.error.empty());
    }
}

const std::vector<Target>& platformTargets() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Target> all = {
        {"game_services_file", gameServicesFile},
        {"social_login_reply", socialLoginReply},
        {"graph_reply", graphReply},
        {"picture_reply", pictureReply},
        {"ntp_reply", ntpReply},
    };
    return all;
}

} // namespace fuzzing

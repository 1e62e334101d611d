// A social network server that floods, repeats the player's token or slips a header into it.

#include "engine/core/render/Unicode.h"
#include "platform/http/HttpClient.h"
#include "platform/social/GraphSocialNetwork.h"
#include "tests/engine/ThreadCpuTime.h"
#include "tests/services/SocialFixture.h"

#include <chrono>

using socialtest::GraphServer;
using socialtest::kPlayerId;
using socialtest::kToken;

namespace {

// Boots the wrapper for each test and keeps the frame timing that the flood test reads at its end.
class SocialHostileTest : public socialtest::SocialTest {
protected:
    SocialHostileTest() { wrapper->bootstrap(); }

    // Steps until the condition holds, noting the longest frame.
    bool timedStepUntil(const std::function<bool()>& condition) {
        // Real time bounds the wait, so a reply that never ends fails the test after ten seconds
        // instead of hanging it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            // Thread CPU time is taken around the step alone, so the sleep below and the load of
            // other processes do not count as frame time.
            const double started = enginetest::threadCpuSeconds();
            step();
            longestFrame = std::max(longestFrame, enginetest::threadCpuSeconds() - started);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    double longestFrame = 0;
};

} // namespace

TEST_F(SocialHostileTest, EndlessRepliesToTheLogInAndTheScoresEndAtTheirLimits) {
    const long before = testsupport::currentMemoryMegabytes();
    testsupport::resetPeakMemory();
    graph.setFlood(true);
    // loggedIn starts as true so that the later check can pass only if the callback really
    // delivered false.
    bool answered = false, loggedIn = true;
    FacebookWrapper::tryLoginWithCallback([&](bool result) {
        answered = true;
        loggedIn = result;
    });
    ASSERT_TRUE(timedStepUntil([&] { return answered; }));
    EXPECT_FALSE(loggedIn);
    EXPECT_TRUE(logged("Log-in failed: the reply is larger than " +
                       std::to_string(platform::GraphSocialNetwork::loginMaxBytes) + " bytes"));

    // The score request needs a finished log-in, so the flood stops for that and starts again
    // before the scores are asked for.
    graph.setFlood(false);
    ASSERT_TRUE(logIn());
    graph.setFlood(true);
    FacebookWrapper::tryCheckFBScore();
    ASSERT_TRUE(timedStepUntil([this] { return !wrapper->loadingScores; }));
    EXPECT_TRUE(logged("The scores could not be loaded: the reply is larger than " +
                       std::to_string(platform::GraphSocialNetwork::graphMaxBytes) + " bytes"));
    // longestFrame is a member and has run through both waits, so this one bound covers the log-in
    // flood and the score flood.
    EXPECT_LT(longestFrame, 0.1);
    RecordProperty("longest_frame_ms", static_cast<int>(longestFrame * 1000));
    EXPECT_LT(testsupport::peakMemoryMegabytes() - before, 150);
    RecordProperty("memory_growth_mb", static_cast<int>(testsupport::peakMemoryMegabytes() - before));
}

TEST_F(SocialHostileTest, TheTokenNeverReachesTheLogWhereverTheServerRepeatsIt) {
    const std::string token = kToken;
    // The token is planted twice under debug, once inside a string value and once as a key, since
    // either could reach the log when the reply is written out.
    graph.setLoginReply(nlohmann::json{{"access_token", token},
                                       {"user_id", kPlayerId},
                                       {"permissions", {"public_profile", "user_friends"}},
                                       {"debug", {{"echo", "issued " + token}, {token, true}}}}
                            .dump());
    ASSERT_TRUE(logIn());
    EXPECT_TRUE(logged("issued (token)"));
    graph.setScores({GraphServer::row(5, "2002", "Ann " + token), GraphServer::row(7, kPlayerId, token)});
    ASSERT_TRUE(fetch());
    ASSERT_EQ(wrapper->scoresInOrder.size(), 2u);
    for (const auto& row : wrapper->scoresInOrder)
        EXPECT_EQ(row->dump().find(token), std::string::npos) << row->dump();
    graph.setScoresReply(400, R"({"error": {"message": "the token )" + token + R"( is not welcome"}})");
    FacebookWrapper::tryCheckFBScore();
    ASSERT_TRUE(stepUntil([this] { return !wrapper->loadingScores; }));
    EXPECT_TRUE(logged("HTTP 400: the token (token) is not welcome"));
    EXPECT_EQ(linesContaining(token), 0);
}

TEST_F(SocialHostileTest, ATokenWithAControlCharacterIsRefusedAndNeverSent) {
    // The third value passes its length of 7, because a plain C string would end at the zero byte
    // and leave only abc.
    for (const auto& [field, value] :
         std::vector<std::pair<std::string, std::string>>{{"access_token", "abc\r\nX-Injected: yes"},
                                                          {"token_type", "Bearer\nX-Injected: yes"},
                                                          {"access_token", std::string("abc\0def", 7)}}) {
        // The reply is whole apart from the one replaced or added field, so a refusal can only
        // come from that field's control character.
        nlohmann::json reply{
            {"access_token", "fine-token"}, {"user_id", kPlayerId}, {"permissions", {"user_friends"}}};
        reply[field] = value;
        graph.setLoginReply(reply.dump());
        EXPECT_FALSE(logIn()) << field;
        EXPECT_TRUE(logged("the log-in reply's token holds control characters; it is refused"));
    }
    // After three refused log-ins no token is held, so ten frames of asking for scores must
    // produce no request.
    FacebookWrapper::tryCheckFBScore();
    step(10);
    EXPECT_EQ(graph.count("GET", "/scores"), 0);
}

TEST_F(SocialHostileTest, AHugeFriendNameIsCutToWhatARowShows) {
    // The name takes 4 bytes but 3 code points, so the loop stops at 25000 repeats, which is
    // 100000 bytes and 75000 code points.
    std::string name = "Zoë";
    while (name.size() < 100000)
        name += "Zoë";
    graph.setScores({GraphServer::row(5, "2002", name), GraphServer::row(7, kPlayerId, "Me")});
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(fetch());
    ASSERT_EQ(wrapper->scoresInOrder.size(), 2u);
    for (const auto& row : wrapper->scoresInOrder) {
        const std::string& shown = row->userName.value_or("");
        if (row->userID == kPlayerId) {
            EXPECT_EQ(shown, "Me");
        } else {
            // The cut counts code points, not bytes: 13 names give 39 and one more Z makes 40,
            // which is 53 bytes.
            EXPECT_EQ(engine::unicode::countCodePoints(shown), 40u);
            EXPECT_EQ(shown.substr(0, 8), "ZoëZoë");
        }
    }
}

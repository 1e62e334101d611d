/*
 * Runs FacebookWrapper against a scripted graph server and checks what reaches the server, the
 * player's local best, the log and the documents folder. A typical test sets the scores reply and
 * the local best, logs in, fetches, and then reads the wrapper's rows beside the server's record
 * of requests and posted scores. Replies and settings have to be in place before the call that
 * reads them. Several tests run more than one fetch on the same wrapper, so the rows, the local
 * best and the request counts carry over from step to step.
 */
#include "engine/core/Time.h"
#include "engine/core/render/Texture.h"
#include "foundation/config/FoundationTuningKeys.h"
#include "foundation/files/SystemHelper.h"
#include "gameplay/bus/GameplayMessages.h"
#include "platform/social/GraphSocialNetwork.h"
#include "tests/services/SocialFixture.h"

#include <filesystem>
#include <fstream>

using socialtest::GraphServer;
using socialtest::kPlayerId;
using socialtest::kToken;

namespace {

// The constructor bootstraps the wrapper, so a test body starts with it ready but logged out, and
// logs in itself where it needs to.
class FacebookWrapperTest : public socialtest::SocialTest {
protected:
    FacebookWrapperTest() { wrapper->bootstrap(); }

    // Ages a file by the game's clock, which the tests set.
    static void writtenHoursBeforeNow(const std::string& path, int hours) {
        // The game's clock counts milliseconds since the system epoch, while last_write_time takes
        // a file_clock time whose epoch may differ, so the time is converted with from_sys. With
        // 108 hours the file is dated four and a half days before kDeviceNow.
        const auto when = std::chrono::sys_time<std::chrono::milliseconds>(
            std::chrono::milliseconds(statetest::kDeviceNow) - std::chrono::hours(hours));
        std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(when));
    }

    // The player's row stands between two friends on purpose: a reader that stopped at the
    // player's own row would miss Bo.
    static nlohmann::json friendsAndPlayer(int playerScore) {
        return {GraphServer::row(12, "2002", "Ann"), GraphServer::row(playerScore, kPlayerId, "Me"),
                GraphServer::row(30, "3003", "Bo")};
    }
};

TEST_F(FacebookWrapperTest, LogInThenEveryRowOfTheScoresIsRead) {
    setBest(40);
    graph.setScores(friendsAndPlayer(57));
    // This has to be asked before the fetch, because a good fetch turns the answer to false, as
    // checked further down.
    EXPECT_TRUE(FacebookWrapper::shouldReloadScore()) << "the first check always finds a fetch due";
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(fetch());

    EXPECT_EQ(wrapper->scoresCount(), 3) << "rows after the player's own are read too";
    // Three rows less the player's own leave two friends.
    EXPECT_EQ(wrapper->friendCount, 2);
    ASSERT_NE(wrapper->playerScore, nullptr);
    EXPECT_EQ(wrapper->userName, "Me");
    EXPECT_EQ(wrapper->userID, kPlayerId);
    // The local best was 40 and the player's row says 57, so reading the rows raised it.
    EXPECT_EQ(overseer->maxWildsLevel(), 57);
    EXPECT_FALSE(FacebookWrapper::shouldReloadScore());
    EXPECT_GT(changes, 0);
    // Sorting puts the highest score first: 57, 30, 12 gives Me, Bo, Ann. An index of -1 or 3 lies
    // outside the three rows and answers null instead of reading past the list.
    wrapper->sortScores();
    EXPECT_EQ(wrapper->scoreAtIndex(0)->userName, "Me");
    EXPECT_EQ(wrapper->scoreAtIndex(2)->userName, "Ann");
    EXPECT_EQ(wrapper->scoreAtIndex(-1), nullptr);
    EXPECT_EQ(wrapper->scoreAtIndex(wrapper->scoresCount()), nullptr);

    // The token goes in a header, never into a path or the log.
    for (const socialtest::SeenRequest& r : graph.requests()) {
        EXPECT_EQ(r.path.find(kToken), std::string::npos) << r.path;
        // The login request is let off the header check only; its path is still searched for the
        // token.
        if (r.path != "/login") {
            EXPECT_EQ(r.authorization, std::string("Bearer ") + kToken);
        }
    }
    // The login answer is logged with its user id, so the zero count below shows that the token
    // was left out of a reply that did get logged.
    EXPECT_TRUE(logged("authCallback authCallback authCallback authCallback: "));
    EXPECT_TRUE(logged("\"user_id\":\"1001\""));
    EXPECT_EQ(linesContaining(kToken), 0);
}

TEST_F(FacebookWrapperTest, ThePlayersScoreRaisesTheLocalBestOnlyWithinReason) {
    struct Case {
        int posted;
        int expectedBest;
        bool warned;
    };
    // The cases run in order and share one local best. The first raises it from 40 to 57; in the
    // second neither the 40 set again nor the posted 30 can lower it, so 57 stays. Two thousand
    // million is refused with a warning, and -5 is simply no improvement, so it gives none.
    for (const Case& c :
         {Case{57, 57, false}, Case{30, 57, false}, Case{2'000'000'000, 57, true}, Case{-5, 57, false}}) {
        graph.setScores(friendsAndPlayer(c.posted));
        // Only the first pass has to log in; the later cases fetch within the same session.
        if (!FacebookWrapper::isLoggedIn()) {
            ASSERT_TRUE(logIn());
        }
        setBest(40);
        // Without this the warning from the two thousand million case would still be in the log
        // when the -5 case expects none.
        log.lines.clear();
        ASSERT_TRUE(fetch());
        EXPECT_EQ(overseer->maxWildsLevel(), c.expectedBest) << c.posted;
        EXPECT_EQ(loggedWarning("is beyond any wilds level"), c.warned) << c.posted;
    }
    // The value comes first and the key second here, the other way round from setTuning. With the
    // bound at 100, a score of 101 is refused although it beats 57.
    EnvironmentController::addEnvironmentValueForKey("100", FacebookWrapper::maxPlausibleScoreKey);
    graph.setScores(friendsAndPlayer(101));
    ASSERT_TRUE(fetch());
    EXPECT_EQ(overseer->maxWildsLevel(), 57) << "the bound is a setting";
}

TEST_F(FacebookWrapperTest, OnlyUserIdsOfDigitsGetAPictureAndItIsCached) {
    // The user id becomes part of both the picture's request path and its file name, as
    // 2002_profile.jpg shows, so an id with path separators could otherwise lead out of the
    // folder. Only the picture is withheld; the row stays.
    graph.setScores(nlohmann::json::array(
        {GraphServer::row(5, "../../../escape", "Mallory"), GraphServer::row(9, "2002", "Ann")}));
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(fetch());
    EXPECT_EQ(wrapper->scoresCount(), 2) << "the row itself is still shown";
    EXPECT_TRUE(loggedWarning("[FacebookScore] A user id that is not all digits gets no picture"));
    EXPECT_EQ(graph.count("GET", "escape"), 0);
    EXPECT_EQ(graph.count("GET", "/2002/picture"), 1);
    const std::string cached = SystemHelper::documentFilePath("2002_profile.jpg");
    EXPECT_TRUE(std::filesystem::exists(cached));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(documents.path()))
        EXPECT_EQ(entry.path().string().find("escape"), std::string::npos) << entry.path();
    // Before sortScores is called the rows keep the order of the reply, so Ann is at index 1
    // although her 9 beats the 5 before her.
    const auto ann = wrapper->scoresInOrder[1];
    ASSERT_NE(ann->profileTexture, nullptr);
    EXPECT_EQ(ann->profileTexture->width(), 4);
}

TEST_F(FacebookWrapperTest, ACachedPictureIsReloadedOnlyOnceItIsStale) {
    graph.setScores(nlohmann::json::array({GraphServer::row(9, "2002", "Ann")}));
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(fetch());
    ASSERT_EQ(graph.count("GET", "/2002/picture"), 1);

    const std::string cached = SystemHelper::documentFilePath("2002_profile.jpg");
    // Sets the age outright instead of relying on the time the download gave the file, which need
    // not follow the game's clock.
    writtenHoursBeforeNow(cached, 1);
    ASSERT_TRUE(fetch());
    EXPECT_EQ(graph.count("GET", "/2002/picture"), 1) << "a fresh cached picture is used as it is";
    EXPECT_TRUE(logged("LOADED CACHED IMAGE!"));

    // Written four and a half days ago: older than a draw of 3 or 4, younger than 5.
    for (const auto& [draw, fetches] : std::vector<std::pair<int, int>>{{5, 1}, {4, 2}, {3, 3}}) {
        // The draw replaces a static member that outlives this pass of the loop, so the lambda
        // holds its own copy of the number.
        FacebookScore::staleDaysDraw = [draw = draw] { return draw; };
        // The file is aged again before each fetch, since a reload in the pass before may have
        // written it anew. The request counts are running totals: a draw of 5 keeps the picture
        // and leaves 1, then 4 and 3 each add one.
        writtenHoursBeforeNow(cached, 108);
        ASSERT_TRUE(fetch());
        EXPECT_EQ(graph.count("GET", "/2002/picture"), fetches) << "draw " << draw;
    }
}

TEST_F(FacebookWrapperTest, AnUnforcedPostSendsOnlyABetterLocalBest) {
    graph.setScores(friendsAndPlayer(40));
    setBest(40);
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(fetch());
    EXPECT_TRUE(graph.posted().empty()) << "a Facebook score equal to the local best is not posted again";

    setBest(41);
    // 41 beats the 40 on the player's row, so even an unforced post goes out, and the row shows 41
    // afterwards.
    FacebookWrapper::postHighScore(false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(graph.posted(), std::vector<int>{41});
    EXPECT_EQ(wrapper->playerScore->scoreValue, 41);
    EXPECT_TRUE(logged("SUCCESSFULLY POSTED SCORE!"));

    graph.setScores(friendsAndPlayer(60));
    ASSERT_TRUE(fetch()); // raises the local best to 60
    // Written after the fetch, so that the row claims more than the local best of 60. An unforced
    // post would have nothing better to send; the forced one skips that comparison and sends 60,
    // not 99.
    wrapper->playerScore->scoreValue = 99;
    FacebookWrapper::postHighScore(true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(graph.posted(), (std::vector<int>{41, 60}))
        << "a forced post sends the local best even when lower";
}

TEST_F(FacebookWrapperTest, WithoutThePublishGrantAPostAsksForItFirst) {
    graph.setRefusePublish(true);
    graph.setScores(friendsAndPlayer(10));
    setBest(20);
    ASSERT_TRUE(logIn());
    EXPECT_FALSE(FacebookWrapper::canPostScore());
    ASSERT_TRUE(fetch());
    // The local best of 20 beats the row's 10, so it is the missing grant, not the score, that
    // holds the post back.
    EXPECT_TRUE(graph.posted().empty());

    FacebookWrapper::postHighScore(true);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(graph.posted().empty()) << "refused again: nothing is sent";
    EXPECT_TRUE(logged("User cancelled login") || !FacebookWrapper::canPostScore());

    graph.setRefusePublish(false);
    FacebookWrapper::postHighScore(true);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(FacebookWrapper::canPostScore());
    EXPECT_EQ(graph.posted(), std::vector<int>{20});
    // The three are the first login, the request for the grant that was refused and the one that
    // was given. The fetch in between did not ask by itself.
    EXPECT_EQ(graph.count("POST", "/login"), 3);
}

TEST_F(FacebookWrapperTest, WithoutAScoreRowTheFetchAndPostChainEnds) {
    graph.setScores(nlohmann::json::array({GraphServer::row(12, "2002", "Ann")}));
    setBest(7);
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(fetch());
    // Extra steps give a repeating chain the time to show itself. A fetch that finds no row for
    // the player leads to a post, and if that led to another fetch and post, there would be a
    // second GET or a second 7.
    step(120);
    ASSERT_TRUE(settle());
    EXPECT_EQ(graph.count("GET", "/scores"), 1);
    EXPECT_EQ(graph.posted(), std::vector<int>{7}) << "the local best gives the player a row";
}

TEST_F(FacebookWrapperTest, LoggedOutNothingIsFetchedAndFailedFetchesChangeNothing) {
    FacebookWrapper::tryCheckFBScore();
    step(3);
    EXPECT_FALSE(wrapper->loadingScores);
    EXPECT_TRUE(graph.requests().empty());
    EXPECT_TRUE(logged("tryCheckFBScore False"));

    graph.setScores(friendsAndPlayer(10));
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(fetch());
    // Kept to show that a failed fetch does not count as a check: the time of the last good one
    // stays.
    const float checked = wrapper->lastTimeScoreChecked;
    // Three ways to fail: an error status, valid JSON whose data is not a list, and text that is
    // not JSON. After each one the loading flag is down again and the three old rows remain.
    for (const auto& [status, body] :
         std::vector<std::pair<int, std::string>>{{500, R"({"error": {"message": "down"}})"},
                                                  {200, R"({"data": {"not": "a list"}})"},
                                                  {200, "garbage"}}) {
        graph.setScoresReply(status, body);
        // The change count has to rise even though the rows stay the same, so a failed fetch is
        // still announced.
        const int before = changes;
        ASSERT_TRUE(fetch());
        EXPECT_FALSE(wrapper->loadingScores);
        EXPECT_EQ(wrapper->scoresCount(), 3) << body;
        EXPECT_EQ(wrapper->lastTimeScoreChecked, checked) << body;
        EXPECT_GT(changes, before);
    }

    FacebookWrapper::logout();
    EXPECT_FALSE(FacebookWrapper::isLoggedIn());
    EXPECT_EQ(wrapper->scoresCount(), 3) << "logging out leaves the last rows in memory";
}

TEST_F(FacebookWrapperTest, RefetchesArePacedByTheSceneClock) {
    graph.setScores(friendsAndPlayer(10));
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(fetch());
    // The end of a session, the return from a pause and a direct refresh all come right after a
    // good fetch, so none of them sends a second request.
    NotificationServer::instance().postNotification(kSessionDidEnd);
    wrapper->appDidReturnFromPause();
    FacebookWrapper::refreshFriendScores();
    ASSERT_TRUE(settle());
    EXPECT_EQ(graph.count("GET", "/scores"), 1);
    // Moving the last check 91 back on the scene's clock makes the next fetch due without stepping
    // that long; the same message that did nothing above now fetches.
    wrapper->lastTimeScoreChecked = engine::Time::timeSinceLevelLoad() - 91;
    NotificationServer::instance().postNotification(kSessionDidEnd);
    ASSERT_TRUE(settle());
    EXPECT_EQ(graph.count("GET", "/scores"), 2);
}

TEST_F(FacebookWrapperTest, AppInvitesUseTheLinksOfTheMarketplace) {
    // Each setting's address ends in its own key, so the links found in an invite tell which
    // setting they were read from.
    for (const char* key : {"facebook app link Google", "facebook app link icon Google",
                            "facebook app link iOS", "facebook app link icon iOS"})
        EnvironmentController::addEnvironmentValueForKey(std::string("https://links.example/") + key, key);
    EnvironmentController::addEnvironmentValueForKey("google", kMarketplaceForLinkingKey);
    FacebookWrapper::sendAppInvite();
    EnvironmentController::addEnvironmentValueForKey("amazon", kMarketplaceForLinkingKey);
    FacebookWrapper::sendAppInvite();
    // The marketplace is still amazon, which uses the iOS pair, so spoiling that link stops the
    // third invite. That is why only two are counted below.
    EnvironmentController::addEnvironmentValueForKey("nonsense", "facebook app link iOS");
    FacebookWrapper::sendAppInvite();
    // Casting to a reference throws std::bad_cast if another kind of network is in use, so the
    // test fails here and does not go on with a null pointer.
    auto& network = dynamic_cast<platform::GraphSocialNetwork&>(FacebookWrapper::socialNetwork());
    ASSERT_EQ(network.invitesSent().size(), 2u);
    EXPECT_EQ(network.invitesSent()[0].appLinkUrl, "https://links.example/facebook app link Google");
    EXPECT_EQ(network.invitesSent()[1].previewImageUrl, "https://links.example/facebook app link icon iOS");
    EXPECT_TRUE(loggedError("[FacebookWrapper] The app invite links are missing or not web addresses"));
}

TEST_F(FacebookWrapperTest, ACancelledOrFailedLogInAnswersFalse) {
    graph.setLoginReply(R"({"cancelled": true})");
    EXPECT_FALSE(logIn());
    EXPECT_TRUE(logged("User cancelled login"));
    // A user id by itself does not make a login.
    graph.setLoginReply(R"({"user_id": "1001"})");
    EXPECT_FALSE(logIn());
    EnvironmentController::addEnvironmentValueForKey("", FacebookWrapper::serverAddressKey);
    EXPECT_FALSE(logIn());
    EXPECT_TRUE(loggedWarning("no social network server is set"));
}

} // namespace

// The leaderboard front: the platform by store, the best waiting while signed out, score loads,
// the desktop's boards, and the packed score context.

#include "engine/core/render/Picture.h"
#include "engine/core/ui/Image.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/FoundationTuningKeys.h"
#include "foundation/timing/AnimationHelper.h"
#include "platform/gameservices/RecordingGameServices.h"
#include "progression/achievements/AchievementController.h"
#include "services/bus/ServiceMessages.h"
#include "services/leaderboards/LeaderboardButton.h"
#include "services/leaderboards/LeaderboardController.h"
#include "services/leaderboards/ScoreContextPacker.h"
#include "tests/progression/GuildFixture.h"

#include <gtest/gtest.h>

namespace {

// Puts a recording game service behind the shared leaderboard controller and keeps each announced
// score load. It does not bootstrap: the tests first choose the store, since bootstrap picks the
// platform from it.
class LeaderboardTest : public guildtest::GuildTest {
protected:
    LeaderboardTest() {
        // The controller is one shared instance, so it is reset before and after each test;
        // otherwise a platform chosen by one test would still be there in the next.
        LeaderboardController::resetShared();
        AchievementController::useGameServices(services);
        NotificationServer::instance().setPostWatcher([this](std::string_view name, const std::any& payload) {
            if (name == kLeaderboardScoresDidLoadNotification)
                loads.push_back(std::any_cast<std::vector<FriendScore>>(payload));
        });
    }
    ~LeaderboardTest() override {
        // The watcher holds a pointer to this fixture, so it has to go before the fixture does.
        NotificationServer::instance().setPostWatcher(nullptr);
        AchievementController::useGameServices(nullptr);
        LeaderboardController::resetShared();
    }
    LeaderboardController& boards() { return LeaderboardController::instance(); }

    std::shared_ptr<platform::RecordingGameServices> services =
        std::make_shared<platform::RecordingGameServices>();
    std::vector<std::vector<FriendScore>> loads;
};

} // namespace

TEST(ScoreContextPacker, FieldsKeepToTheirBits) {
    const ScoreContextPacker small(1, 2, 3);
    EXPECT_EQ(small.checksum, ScoreContextPacker::checksumKey);
    // The packed number holds 15 bits from bit 0, 15 from bit 15, 22 from bit 30 and the checksum
    // in the top 12 from bit 52. Fields that fit leave the checksum equal to its key.
    EXPECT_EQ(small.GetPackedInt() & ((uint64_t{1} << 52) - 1),
              1 + 2 * (uint64_t{1} << 15) + 3 * (uint64_t{1} << 30));
    EXPECT_EQ(small.GetPackedInt() >> 52, ScoreContextPacker::checksumKey);

    // Each value has one bit beyond its field: 0x8001 keeps 1, 0x8002 keeps 2 and 0x4000003 keeps
    // 3. If the extra bits were not cut off, they would spill into the neighbouring field.
    const ScoreContextPacker large(0x8001, 0x8002, 0x4000003);
    const uint64_t packed = large.GetPackedInt();
    EXPECT_EQ(packed & 0x7FFF, 1u) << "a level past 15 bits leaves the best level alone";
    EXPECT_EQ((packed >> 15) & 0x7FFF, 2u);
    EXPECT_EQ((packed >> 30) & 0x3FFFFF, 3u);
    EXPECT_EQ(packed >> 52, large.checksum & 0xFFF) << "coins past 22 bits leave the checksum alone";
}

TEST_F(LeaderboardTest, SwitchedOffEveryStoreGetsTheHarmlessBoard) {
    setTuning(kMarketplaceForLinkingKey, "google");
    // The store is set to google as well, to show that the switch wins over it: no call reaches
    // the game services, not even for the score.
    setTuning("disableLeaderboardController", "yes");
    boards().bootstrap();
    boards().setHighScore(9);
    EXPECT_FALSE(boards().leaderboardsAreAvailable());
    EXPECT_TRUE(services->calls.empty());
    EXPECT_TRUE(log.contains(engine::LogType::Info, "Bootstrapping UNKNOWN/UNSUPPORTED platform"));
}

TEST_F(LeaderboardTest, BestsWhileSignedOutWaitAndTheLastGoesOnceAtSignIn) {
    setTuning(kMarketplaceForLinkingKey, "google");
    services->scores = {{"friend-a", 30}, {"me", 42}};
    boards().bootstrap();
    boards().bootstrap();
    EXPECT_EQ(services->count("authenticate"), 1) << "a second bootstrap changes nothing";
    EXPECT_EQ(services->count("configure savedGames"), 1);
    // These come before sign-in, so nothing is reported yet. Each best replaces the one waiting,
    // and after the steps below a single report of 42 goes out.
    for (int best : {40, 41, 42})
        boards().setHighScore(best);
    EXPECT_EQ(services->count("reportScore"), 0);
    step(2);
    EXPECT_EQ(services->count("reportScore"), 1);
    EXPECT_EQ(services->count("reportScore 42 " + LeaderboardController::googleLeaderboardID()), 1);
    EXPECT_EQ(services->count("loadScores"), 1);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0][1].name, "me");
    EXPECT_EQ(loads[0][1].score, 42);
    EXPECT_TRUE(boards().leaderboardsAreAvailable());
}

TEST_F(LeaderboardTest, AnEmptyLoadPostsNothingAndAFailedSetUpIsLogged) {
    setTuning(kMarketplaceForLinkingKey, "google");
    services->setUpThrows = "no client";
    boards().bootstrap();
    EXPECT_TRUE(loggedError("[LeaderboardPlatformGooglePlay] Exception thrown during bootstrap: no client"));
    EXPECT_FALSE(boards().leaderboardsAreAvailable());

    // A second bootstrap on the same instance changes nothing, so the controller has to be reset
    // before the set-up can be tried again.
    LeaderboardController::resetShared();
    services->setUpThrows.reset();
    boards().bootstrap();
    step(2);
    // The load does run, but the service has no scores, so no message is posted for it.
    EXPECT_EQ(services->count("loadScores"), 1);
    EXPECT_TRUE(loads.empty());
}

TEST_F(LeaderboardTest, TheDesktopUsesItsGameServicesOrElseFakeFriends) {
    // No marketplace is set here, which leads to the desktop platform.
    boards().bootstrap();
    EXPECT_TRUE(log.contains(engine::LogType::Info, "Bootstrapping DESKTOP - game services"));
    step(2);
    boards().setHighScore(7);
    EXPECT_EQ(services->count("reportScore 7"), 1);

    LeaderboardController::resetShared();
    AchievementController::useGameServices(nullptr);
    // The helper is created before this bootstrap because the fake friends answer after a delay
    // and not at once.
    engine::GameObject::create("AnimationHelper")->addComponent<AnimationHelper>();
    boards().bootstrap();
    EXPECT_FALSE(boards().userIsSignedIn());
    // Sign-in and the score load take one wait each: after the first 125 steps the user is signed
    // in with nothing loaded, and after the second the 15 fake friends arrive.
    step(2 * 60 + 5);
    EXPECT_TRUE(boards().userIsSignedIn());
    EXPECT_TRUE(loads.empty());
    step(2 * 60 + 5);
    ASSERT_EQ(loads.size(), 1u);
    ASSERT_EQ(loads[0].size(), 15u);
    EXPECT_EQ(loads[0][14].name, "fakeFriend14");
    EXPECT_GE(loads[0][14].score, 2800);
    EXPECT_LT(loads[0][14].score, 3050);
}

TEST_F(LeaderboardTest, TheButtonShowsTheGooglePictureOnlyOnGooglePlay) {
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>)";
    auto* object = engine::GameObject::create("Leaderboard");
    // Switched off before the button is added, so that the icon and both pictures are in place by
    // the time it is first enabled.
    object->setActive(false);
    auto* button = object->addComponent<LeaderboardButton>();
    button->icon = object->addComponent<engine::Image>();
    button->googleImage = engine::Picture::fromSvg("google", svg);
    button->appleImage = engine::Picture::fromSvg("apple", svg);
    for (auto [store, google] : {std::pair{"google", true}, {"amazon", false}, {"ios", false}}) {
        setTuning(kMarketplaceForLinkingKey, store);
        // Turning the object on again makes the button look up the store anew, so the tuning has
        // to be set first. Stores other than google get the Apple picture, amazon included.
        object->setActive(true);
        EXPECT_EQ(button->icon->picture, google ? button->googleImage : button->appleImage) << store;
        object->setActive(false);
    }
}

// The desktop's placeholder ad network: what each answer plays, in the engine's real time, with
// every ad ending on its own.

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "platform/ads/DesktopAdNetworkClient.h"
#include "platform/ads/RecordingAdNetworkClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::AdError;
using platform::AdPlacementInfo;
using platform::DesktopAdAnswer;
using platform::DesktopAdNetworkClient;
using platform::DesktopAdShowing;

namespace {

// Stands in for the window that shows an ad. Each showing becomes one text such as "video
// MainVideo 3", with the seconds cut to a whole number, and the close callback is kept so that a
// test can press the button itself.
class RecordingScreen : public platform::DesktopAdScreen {
public:
    std::vector<std::string> shows;
    int hides = 0;
    std::function<void()> close;
    void show(const DesktopAdShowing& showing) override {
        shows.push_back(
            std::string(showing.kind == DesktopAdShowing::Kind::RewardedVideo ? "video " : "interstitial ") +
            showing.placementName + " " + std::to_string(static_cast<int>(showing.seconds)));
        // The callback stays here after hide, so a test can also press the button once the ad has
        // gone.
        close = showing.close;
    }
    void hide() override { ++hides; }
};

class DesktopAdsTest : public ::testing::Test {
protected:
    // The override is static and would outlast this test's client. Clearing it in the destructor
    // also covers a test that an ASSERT ends early.
    ~DesktopAdsTest() override { DesktopAdNetworkClient::overrideAnswer(std::nullopt); }

    // A started client whose callbacks are written into the journal.
    std::unique_ptr<DesktopAdNetworkClient> start(DesktopAdAnswer answer) {
        // The listener is set before init, so no event can come too early for the journal. Its
        // lambdas capture the fixture, and the returned client must therefore be gone before the
        // fixture is; a local variable in the test body is.
        DesktopAdNetworkClient::Settings settings;
        settings.answer = answer;
        auto client = std::make_unique<DesktopAdNetworkClient>(settings, screen);
        platform::AdNetworkListener l;
        l.rewardedVideoAdRewarded = [this](const AdPlacementInfo& info) {
            journal.push_back("rewarded " + info.placementName + " " + info.rewardName + " " +
                              std::to_string(info.rewardAmount));
        };
        l.rewardedVideoAdClosed = [this] { journal.emplace_back("closed"); };
        l.rewardedVideoAdOpened = [this] { journal.emplace_back("opened"); };
        l.rewardedVideoAdStarted = [this] { journal.emplace_back("started"); };
        l.rewardedVideoAdEnded = [this] { journal.emplace_back("ended"); };
        l.interstitialAdReady = [this] { journal.emplace_back("ready"); };
        l.interstitialAdLoadFailed = [this](const AdError& e) {
            journal.push_back("load failed " + std::to_string(e.code));
        };
        l.interstitialAdShowFailed = [this](const AdError& e) {
            journal.push_back("show failed " + std::to_string(e.code));
        };
        l.interstitialAdShowSucceeded = [this] { journal.emplace_back("show succeeded"); };
        l.interstitialAdOpened = [this] { journal.emplace_back("interstitial opened"); };
        l.interstitialAdClosed = [this] { journal.emplace_back("interstitial closed"); };
        client->setListener(l);
        client->init("key", {"rewardedvideo", "interstitial"});
        return client;
    }
    // Turns seconds into whole frames at 60 per second. Adding 0.5 rounds to the nearest frame, so
    // 0.6 seconds gives 36 frames even if the product lands just below 36.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            engine.step(1 / 60.f);
    }

    engine::Engine engine;
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
    std::vector<std::string> journal;
};

TEST_F(DesktopAdsTest, AFilledVideoPlaysForItsSecondsAndPays) {
    auto client = start(DesktopAdAnswer::Fill);
    EXPECT_FALSE(client->isRewardedVideoAvailable()) << "it takes a moment to load";
    run(0.6);
    ASSERT_TRUE(client->isRewardedVideoAvailable());
    client->showRewardedVideo("MainVideo");
    EXPECT_TRUE(journal.empty()) << "answers come later, never inside the call";
    EXPECT_EQ(screen->shows, std::vector<std::string>{"video MainVideo 3"});
    EXPECT_FALSE(client->isRewardedVideoAvailable());
    // With the time scale at zero, an ad timed in game time would never finish; the steps below
    // must still carry it to its end.
    engine.clock().timeScale = 0; // a stopped game still sees its ad end
    // This is 174 frames of a video that lasts 3 seconds, so it is still playing. The 0.2 seconds
    // that follow bring the total to 3.1, just past the end.
    run(2.9);
    EXPECT_EQ(journal, (std::vector<std::string>{"opened", "started"}));
    run(0.2);
    // The order matters as much as the entries: the reward comes after the end of the video and
    // before the closing.
    EXPECT_EQ(journal, (std::vector<std::string>{"opened", "started", "ended", "rewarded MainVideo Coins 75",
                                                 "closed"}));
    EXPECT_EQ(screen->hides, 1);
    run(0.6);
    EXPECT_TRUE(client->isRewardedVideoAvailable()) << "the next one loads";
}

TEST_F(DesktopAdsTest, TheSkipButtonClosesTheVideoWithoutAReward) {
    auto client = start(DesktopAdAnswer::Fill);
    run(0.6);
    client->showRewardedVideo("MainVideo");
    run(1);
    ASSERT_TRUE(screen->close);
    // The button is pressed twice, yet the journal may hold a single closing.
    screen->close();
    screen->close();
    // Five more seconds pass the point where the video would have ended by itself, so a countdown
    // still running after the skip would add an end and a reward to the journal.
    run(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"opened", "started", "closed"}));
    EXPECT_FALSE(client->isShowing());
}

TEST_F(DesktopAdsTest, EachAnswerPlaysItsBranch) {
    struct Case {
        DesktopAdAnswer answer;
        bool videoAvailable;
        std::vector<std::string> video;
        std::vector<std::string> interstitial;
    };
    // Each row gives the whole journal for a video and then for an interstitial. With no fill,
    // showing an unavailable video still answers with a closing, so a caller waiting for the end
    // is not left hanging. With an error the ads load as usual and fail only when they are shown.
    // A skipped video starts but neither ends nor pays.
    const std::vector<Case> cases{
        {DesktopAdAnswer::NoFill, false, {"closed"}, {"load failed 509", "show failed 509"}},
        {DesktopAdAnswer::Error, true, {"opened", "closed"}, {"ready", "show failed 520"}},
        {DesktopAdAnswer::Skip,
         true,
         {"opened", "started", "closed"},
         {"ready", "interstitial opened", "show succeeded", "interstitial closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::desktopAdAnswerName(c.answer)));
        journal.clear();
        // Each round gets a new client, destroyed at the end of the round, so no ad or load
        // carries over to the next answer. The screen is shared, but its record is not checked
        // here.
        auto client = start(c.answer);
        run(0.6);
        EXPECT_EQ(client->isRewardedVideoAvailable(), c.videoAvailable);
        client->showRewardedVideo("MainVideo");
        // Four seconds outlast the longest placeholder, so the journal is complete when it is
        // compared and can be cleared for the interstitial.
        run(4);
        EXPECT_EQ(journal, c.video);
        journal.clear();
        client->loadInterstitial();
        run(0.6);
        client->showInterstitial("BetweenRuns");
        run(4);
        EXPECT_EQ(journal, c.interstitial);
        EXPECT_FALSE(client->isShowing());
    }
}

TEST_F(DesktopAdsTest, AnInterstitialClosesAtItsButtonOrByItself) {
    auto client = start(DesktopAdAnswer::Fill);
    client->loadInterstitial();
    run(0.6);
    ASSERT_TRUE(client->isInterstitialReady());
    client->showInterstitial("BetweenRuns");
    // Six frames are enough for the ad to open but not for it to end on its own, so the closing
    // comes from the button.
    run(0.1);
    screen->close();
    EXPECT_EQ(journal.back(), "interstitial closed");
    client->loadInterstitial();
    run(0.6);
    client->showInterstitial("BetweenRuns");
    run(3.1);
    EXPECT_EQ(journal.back(), "interstitial closed");
    // The count of two shows that both endings took the ad off the screen, once each.
    EXPECT_EQ(screen->hides, 2);
}

TEST_F(DesktopAdsTest, TheTestHookOverridesTheSettingUntilCleared) {
    auto client = start(DesktopAdAnswer::Fill);
    run(0.6);
    // The override reaches a client that already has a video loaded. Clearing it restores the
    // answer from the settings but not that video: a new load must run for its 0.6 seconds.
    DesktopAdNetworkClient::overrideAnswer(DesktopAdAnswer::NoFill);
    EXPECT_FALSE(client->isRewardedVideoAvailable());
    DesktopAdNetworkClient::overrideAnswer(std::nullopt);
    EXPECT_EQ(client->answer(), DesktopAdAnswer::Fill);
    EXPECT_FALSE(client->isRewardedVideoAvailable()) << "asking starts the next load";
    run(0.6);
    EXPECT_TRUE(client->isRewardedVideoAvailable());
}

TEST(DesktopAdAnswerNames, ReadInAnyCaseAndSpelling) {
    // Case, spaces and underscores make no difference to a name; an unknown name gives nullopt
    // rather than a default answer.
    EXPECT_EQ(platform::desktopAdAnswerFromName("No Fill"), DesktopAdAnswer::NoFill);
    EXPECT_EQ(platform::desktopAdAnswerFromName("no_fill"), DesktopAdAnswer::NoFill);
    EXPECT_EQ(platform::desktopAdAnswerFromName("SKIP"), DesktopAdAnswer::Skip);
    EXPECT_EQ(platform::desktopAdAnswerFromName("error"), DesktopAdAnswer::Error);
    EXPECT_EQ(platform::desktopAdAnswerFromName("fill"), DesktopAdAnswer::Fill);
    EXPECT_EQ(platform::desktopAdAnswerFromName("maybe"), std::nullopt);
}

TEST(DesktopAdSeconds, OnlyAPlayableLengthIsTaken) {
    // Zero and negative lengths are out, 600 is the last value seen to pass and 601 is refused.
    // Spaces around the number are fine, but a trailing unit is not. A check for nan needs care,
    // because every ordered comparison with it is false and a test such as "below the minimum or
    // above the maximum" would let it through.
    const struct {
        const char* text;
        std::optional<float> seconds;
    } cases[] = {{"5", 5.0f},          {" 2.5 ", 2.5f},       {"600", 600.0f},       {"-5", std::nullopt},
                 {"0", std::nullopt},  {"601", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
                 {"5s", std::nullopt}, {"", std::nullopt},    {"1e9", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::desktopAdSecondsFromText(c.text), c.seconds) << "'" << c.text << "'";
}

} // namespace

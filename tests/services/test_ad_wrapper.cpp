// The wrapper over the ad network client: its start, the video's reward decided after the close,
// the interstitial's one completion, and requests that must never lose a completion or leave
// the sound turned down.

#include "tests/services/AdsFixture.h"

#include <optional>

using adstest::AdsTest;
using platform::AdError;
using platform::AdPlacementInfo;

namespace {

// Gives each test an app key and the two placement names before its body runs. The wrapper has not
// been started at that point, so a test that needs the network calls startAdNetwork itself.
class AdWrapperTest : public AdsTest {
protected:
    void SetUp() override {
        setting("ironSourceAppKey", "app-key-1");
        setting("ironSourceInterstitialPlacement", "BetweenRuns");
        setting("ironSourceRewardedVideoPlacement", "MainVideo");
    }

    // Stays empty until the completion runs, so a reward of 0 can be told apart from no answer.
    // rewardCalls catches a completion that runs twice with the same amount.
    std::optional<int32_t> reward;
    int rewardCalls = 0;
    // The returned completion captures this, so it may be called only while the fixture is alive.
    AdNetworkWrapper::VideoCompletion rememberReward() {
        return [this](int32_t amount) {
            ++rewardCalls;
            reward = amount;
        };
    }
};

TEST_F(AdWrapperTest, StartsTheClientWithTheConfiguredKeysAndLoadsAnInterstitialASecondLater) {
    setting("ironSourceValidateIntegration", "true");
    wrapper().startAdNetwork();
    // An assertion that ends the test here keeps the indexing below inside the vector when too few
    // calls were recorded.
    ASSERT_GE(client->calls.size(), 5u);
    // rfind with position 0 can match only at the front, so this is a starts-with test. The
    // identifier itself is not compared, just its length: 10 characters of "setUserId " plus 32
    // make 42.
    EXPECT_EQ(client->calls[0].rfind("setUserId ", 0), 0u);
    EXPECT_EQ(client->calls[0].size(), std::string("setUserId ").size() + 32) << "the device's identifier";
    EXPECT_EQ(client->calls[1], "init app-key-1 rewardedvideo,interstitial");
    EXPECT_EQ(client->calls[2], "setListener");
    EXPECT_EQ(client->calls[3], "setAdaptersDebug true");
    EXPECT_EQ(client->calls[4], "validateIntegration");
    EXPECT_EQ(client->count("loadInterstitial"), 0);
    // The first load waits on elapsed time: none is counted right after the start, and one once
    // 1.05 seconds have passed.
    run(1.05);
    EXPECT_EQ(client->count("loadInterstitial"), 1);
    EXPECT_TRUE(logged(engine::LogType::Info, "[IronSourceWrapper] Starting IronSource... "));
    EXPECT_FALSE(logged(engine::LogType::Info, "app-key-1")) << "the app key is not logged";
}

// The close opens a grace of a tenth of a second, and the completion runs when it is over with
// whatever has been earned by then. This lets the network send the reward and the close in either
// order.
TEST_F(AdWrapperTest, AVideosRewardIsDecidedATenthOfASecondAfterItCloses) {
    struct Case {
        const char* label;
        bool rewardBeforeClose;
        std::optional<double> rewardAfterClose; // seconds after the close
        int32_t expected;
    };
    // A reward 0.05 seconds after the close falls within the 0.1 grace and gives 40. At 0.3
    // seconds the completion has already answered 0, and the late reward must neither change that
    // nor call it again.
    for (const Case& c : {Case{"reward, then close", true, std::nullopt, 40},
                          Case{"close, then the reward within the grace", false, 0.05, 40},
                          Case{"close without a reward", false, std::nullopt, 0},
                          Case{"a reward later than the grace is lost", false, 0.3, 0}}) {
        SCOPED_TRACE(c.label);
        client->calls.clear();
        reward.reset();
        rewardCalls = 0;
        // One wrapper serves all four cases, so it is started in the first and kept. client() is
        // null until then, which makes it the test for a start.
        if (wrapper().client() == nullptr) wrapper().startAdNetwork();
        // The sound has to be down beforehand, or the check after the close would pass without
        // anything having been restored.
        sound->turnDownVolumeForAd();
        wrapper().showVideoAd("SpecialOfferAdContinue", rememberReward());
        EXPECT_EQ(client->count("showRewardedVideo MainVideo"), 1) << "the network's own placement";
        EXPECT_TRUE(wrapper().videoAdIsShowing());
        if (c.rewardBeforeClose) client->listener.rewardedVideoAdRewarded({"MainVideo", "Coins", 40});
        client->listener.rewardedVideoAdClosed();
        EXPECT_FALSE(sound->adIsShowing) << "the sound comes back at the close";
        if (c.rewardAfterClose) {
            run(*c.rewardAfterClose);
            client->listener.rewardedVideoAdRewarded({"MainVideo", "Coins", 40});
        }
        // Long enough to outlast the grace in all cases, and to show that no second completion
        // follows a late reward.
        run(0.4);
        EXPECT_EQ(rewardCalls, 1);
        EXPECT_EQ(reward, c.expected);
        EXPECT_FALSE(wrapper().videoAdIsShowing());
    }
}

TEST_F(AdWrapperTest, AClickedInterstitialCompletesOnceAtTheClickAndReloadsAfterTheClose) {
    wrapper().startAdNetwork();
    // Lets the load that follows the start by a second happen now. After the clear below, the
    // later count of loads then begins at zero.
    run(1.1);
    client->calls.clear();
    std::vector<bool> answers;
    wrapper().showInterstitial([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(client->count("showInterstitial BetweenRuns"), 1);
    // The click already answers true, and the close that follows must not answer again. The vector
    // would show a second answer as a second element.
    client->listener.interstitialAdClicked();
    client->listener.interstitialAdClosed();
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The close starts the wait for the next load: nothing at 0.2 seconds, one load by 0.3. The
    // click does not start a load of its own within that time.
    run(0.2);
    EXPECT_EQ(client->count("loadInterstitial"), 0);
    run(0.1);
    EXPECT_EQ(client->count("loadInterstitial"), 1);

    // The earlier interstitial has been closed, so this request is accepted and gets its own
    // completion. A failed show answers false without waiting for a close.
    wrapper().showInterstitial([&](bool shown) { answers.push_back(shown); });
    client->listener.interstitialAdShowFailed(AdError{520, "broken"});
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logged(engine::LogType::Info,
                       "[IronSourceWrapper] interstitialShowFailEvent, code :  520, description : broken"));
}

// A request made while an ad is showing gets a negative answer of its own. If it replaced the
// stored completion instead, the first caller would never hear back.
TEST_F(AdWrapperTest, ASecondRequestWhileOneShowsKeepsTheFirstCompletion) {
    wrapper().startAdNetwork();
    int firstVideo = -1, secondVideo = -1;
    wrapper().showVideoAd("A", [&](int32_t amount) { firstVideo = amount; });
    wrapper().showVideoAd("B", [&](int32_t amount) { secondVideo = amount; });
    EXPECT_EQ(client->count("showRewardedVideo"), 1) << "the second video is not asked for";
    // The refused video is answered within this time although the first is still open, so its
    // answer does not depend on the first one's close.
    run(0.2);
    EXPECT_EQ(secondVideo, 0) << "the second request ends without a reward";
    client->listener.rewardedVideoAdRewarded({"MainVideo", "Coins", 10});
    client->listener.rewardedVideoAdClosed();
    run(0.2);
    EXPECT_EQ(firstVideo, 10);

    // The text records who was answered as well as the order. The second request is refused before
    // the close, so "second false" comes first, and the close then gives "first true" without any
    // click.
    std::vector<std::string> interstitials;
    wrapper().showInterstitial(
        [&](bool shown) { interstitials.push_back(shown ? "first true" : "first false"); });
    wrapper().showInterstitial(
        [&](bool shown) { interstitials.push_back(shown ? "second true" : "second false"); });
    client->listener.interstitialAdClosed();
    EXPECT_EQ(interstitials, (std::vector<std::string>{"second false", "first true"}));
}

// startAdNetwork is never called here. The caller has already turned the sound down, so the
// refused request itself must bring it back, as no close will ever come to do it.
TEST_F(AdWrapperTest, AVideoAskedForBeforeTheNetworkStartedEndsUnwatchedWithTheSoundBack) {
    sound->turnDownVolumeForAd();
    wrapper().showVideoAd("SpecialOfferAdContinue", rememberReward());
    EXPECT_FALSE(sound->adIsShowing);
    run(0.2);
    EXPECT_EQ(rewardCalls, 1);
    EXPECT_EQ(reward, 0);
    EXPECT_FALSE(wrapper().isVideoAdAvailable());
    EXPECT_FALSE(wrapper().isInterstitialAvailable());
    // Starts at the opposite of the expected answer, so the check fails if the completion is not
    // called.
    bool shown = true;
    wrapper().showInterstitial([&](bool s) { shown = s; });
    EXPECT_FALSE(shown);
}

// No close is sent and no time passes, so the reward of 5 can only come from the forced
// completion. Forcing clears the stored state, which is why the second call finds both flags False
// and leaves rewardCalls at 1.
TEST_F(AdWrapperTest, ForcingACompletionEndsTheVideoAtOnceWithWhatWasEarned) {
    wrapper().startAdNetwork();
    wrapper().showVideoAd("A", rememberReward());
    client->listener.rewardedVideoAdRewarded({"MainVideo", "Coins", 5});
    wrapper().forceVideoAdCompletion();
    EXPECT_EQ(reward, 5);
    EXPECT_TRUE(logged(engine::LogType::Info,
                       "[IronSourceWrapper] forceVideoAdCompletion : name = Coins, amount = 5"));
    wrapper().forceVideoAdCompletion();
    EXPECT_EQ(rewardCalls, 1) << "nothing left to complete";
    EXPECT_TRUE(logged(engine::LogType::Info, "[IronSourceWrapper] forceVideoAdCompletion : fail : "
                                              "videoAdStarted = False, videoAdRewarded = False"));
}

// The starting values true and -1 differ from the expected answers, which proves that both
// completions ran inside the calls.
TEST(NoAdsWrapperTest, ShowsNothingAndAnswersAtOnce) {
    NoAdsWrapper none;
    bool shown = true;
    int32_t amount = -1;
    none.showInterstitial([&](bool s) { shown = s; });
    none.showVideoAd("A", [&](int32_t a) { amount = a; });
    EXPECT_FALSE(shown);
    EXPECT_EQ(amount, 0);
    EXPECT_FALSE(none.isVideoAdAvailable() || none.isInterstitialAvailable() || none.videoAdIsShowing());
}

} // namespace

// The ad front: when interstitials may show, when a rewarded video is available, and the whole
// rewarded flow with its panels and analytics events, over a recording ad network client.

#include "tests/services/AdsFixture.h"

#include "engine/core/ui/Button.h"
#include "progression/economy/EconomyController.h"
#include "state/locks/GameStateLocks.h"

#include <algorithm>

using adstest::AdsTest;

namespace {

// Both endings of the rewarded flow go into outcomes as text, in the order they arrive, so a test
// can check that a request ended, how, and only once.
class AdFrontTest : public AdsTest {
protected:
    void SetUp() override {
        setting("how long to wait for ad", "2");
        // Interstitials are paced from the first question on; the tests start past that.
        GameStateController::unlockItem(GameStateLocks::interstitials);
    }

    // Runs the rewarded flow for the placement, recording how it ends.
    void watch(const std::string& placement = "SpecialOfferAdContinue") {
        // The call returns before the flow has ended; the outcome is added later, as frames run
        // and the network's events come in.
        AdNetworkController::showVideoAdWithWait(
            placement, [this] { outcomes.push_back("fail"); },
            [this](int32_t amount) {
                outcomes.push_back("reward " + std::to_string(amount));
                // Copied at the moment of payment, to tell events sent before the reward from
                // those sent after it.
                eventsAtReward = eventNames();
            });
    }
    // The network's side: the video plays and pays, or closes without a reward.
    void videoEnds(bool rewarded) {
        // The reward is reported before the close. A close with no reward before it counts as a
        // skipped video.
        if (rewarded) client->listener.rewardedVideoAdRewarded({"MainVideo", "Coins", 75});
        client->listener.rewardedVideoAdClosed();
        run(0.2);
    }
    void tap(std::string_view panelName) {
        engine::GameObject* object = panelObject(panelName);
        // A failed ASSERT leaves only this helper, not the test, but it keeps the null object from
        // being used below.
        ASSERT_NE(object, nullptr);
        object->getComponent<engine::Button>()->onClick().invoke();
    }

    std::vector<std::string> outcomes;
    std::vector<std::string> eventsAtReward;
};

TEST_F(AdFrontTest, InterstitialsShowOnlyWhenEveryConditionHolds) {
    startNetwork();
    auto* economy = engine::GameObject::create("Economy")->addComponent<EconomyController>();
    setting("interstitial minutes interval", "3");
    struct Case {
        const char* label;
        std::function<void()> arrange;
        bool ready;
        bool shown;
    };
    // The first three cases have an ad loaded, so only the named condition can hold it back. In
    // the fourth nothing blocks except the missing ad.
    const std::vector<Case> cases{
        {"demo mode", [] { setting("demoMode", "true"); }, true, false},
        {"the no-ads item", [&] { economy->unlockDurableItem("snorvy_no_ads"); }, true, false},
        {"too soon after the last one", [] { TimeController::didShowInterstitial(); }, true, false},
        {"none loaded", [] {}, false, false},
        {"loaded", [] {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case must start clean: the reset drops demo mode along with the interval, which is
        // therefore set again, and the clearing takes back the no-ads item. Ten minutes on the
        // clock outlast the 3-minute interval. The case is arranged after that, so that "too soon"
        // counts from the new time.
        EnvironmentController::reset();
        setting("interstitial minutes interval", "3");
        economy->durableItems.clear();
        clock->totalElapsedGameTime += 10 * 60;
        c.arrange();
        client->calls.clear();
        client->interstitialReady = c.ready;
        std::vector<bool> answers;
        ads().showInterstitial([&](bool shown) { answers.push_back(shown); });
        // A shown ad is answered only when it closes, while a refusal is answered within the call,
        // which is why no frames are run before the answers are compared.
        if (c.shown) {
            EXPECT_EQ(client->count("showInterstitial"), 1);
            EXPECT_TRUE(sound->adIsShowing);
            EXPECT_TRUE(answers.empty());
            client->listener.interstitialAdClosed();
            EXPECT_FALSE(sound->adIsShowing);
            EXPECT_FALSE(TimeController::shouldShowInterstitial()) << "the pacing counts from this one";
        } else {
            EXPECT_EQ(client->count("showInterstitial"), 0);
            // A missing ad is asked for, so that a later request may find one. A refusal for
            // another reason loads nothing.
            EXPECT_EQ(client->count("loadInterstitial"), c.ready ? 0 : 1);
        }
        EXPECT_EQ(answers, std::vector<bool>{c.shown});
    }
}

TEST_F(AdFrontTest, ASecondInterstitialRequestIsRefusedAndTheFirstStillCompletes) {
    startNetwork();
    // An hour takes the pacing out of play, so the second request can only fail because of the
    // first.
    clock->totalElapsedGameTime += 60 * 60;
    client->interstitialReady = true;
    std::vector<std::string> answers;
    ads().showInterstitial(
        [&](bool shown) { answers.push_back(std::string("first ") + (shown ? "yes" : "no")); });
    ads().showInterstitial(
        [&](bool shown) { answers.push_back(std::string("second ") + (shown ? "yes" : "no")); });
    // The second request has had its answer before this close, hence the order "second no", "first
    // yes".
    client->listener.interstitialAdClosed();
    EXPECT_EQ(answers, (std::vector<std::string>{"second no", "first yes"}));
}

TEST_F(AdFrontTest, AVideoIsAvailableOnlyOnlineAfterTheIntervalOnceTheNetworkRuns) {
    client->videoAvailable = true;
    EXPECT_FALSE(ads().isVideoAdAvailable()) << "the network has not started";
    startNetwork();
    EXPECT_TRUE(ads().isVideoAdAvailable());

    ads().videoAdMinutesInterval = 5;

    // The stamp is in minutes and the clock in seconds. 10 plus the interval of 5 is 15: at 14.9
    // minutes the video is still held back, at exactly 15 it is available.
    GameStateController::setPlayerFloatForKey("LastVideoAd", 10);
    clock->totalElapsedRealTime = 14.9 * 60;
    EXPECT_FALSE(ads().isVideoAdAvailable());
    clock->totalElapsedRealTime = 15 * 60;
    EXPECT_TRUE(ads().isVideoAdAvailable());

    InternetReachability::internetIsAvailable = false;
    EXPECT_FALSE(ads().isVideoAdAvailable());
    // Back online, so that the next refusal can only come from the missing video.
    InternetReachability::internetIsAvailable = true;

    client->videoAvailable = false;
    client->calls.clear();
    EXPECT_FALSE(ads().isVideoAdAvailable());
    EXPECT_TRUE(logged(engine::LogType::Info, "[AdNetworkController] no advert found"));
}

TEST_F(AdFrontTest, AWatchedVideoPaysFirstThenReportsAndRestartsThePacing) {
    startNetwork();
    client->videoAvailable = true;
    // The two clocks get different values so that the stamps below show which was read: 42 real
    // minutes for the video interval, 100 game minutes for the interstitial pacing.
    clock->totalElapsedRealTime = 42 * 60;
    clock->totalElapsedGameTime = 100 * 60;
    watch();
    EXPECT_TRUE(sound->adIsShowing);
    EXPECT_EQ(client->count("showRewardedVideo"), 1);
    videoEnds(true);
    EXPECT_EQ(outcomes, std::vector<std::string>{"reward 75"});
    EXPECT_FALSE(sound->adIsShowing);
    EXPECT_EQ(eventsAtReward, (std::vector<std::string>{"EVENT_AD_OFFER_ACCEPTED", "EVENT_AD_STARTED"}))
        << "the reward is paid before the watched event";
    EXPECT_EQ(eventNames().back(), "EVENT_AD_WATCHED");
    EXPECT_EQ(eventText(0, "PlacementName"), "SpecialOfferAdContinue");
    EXPECT_NEAR(GameStateController::playerFloatForKey("LastVideoAd", 0), 42, 0.01);
    EXPECT_NEAR(GameStateController::playerFloatForKey("tc_interstitial_lastshown_gametime", 0), 100, 0.01)
        << "the next interstitial waits a full interval from now";
    EXPECT_FALSE(ads().videoFlowInProgress);
}

TEST_F(AdFrontTest, ASkippedVideoShowsItsPanelAndFailsOnlyOnceThePanelHasGone) {
    startNetwork();
    client->videoAvailable = true;
    watch();
    videoEnds(false);
    EXPECT_TRUE(panelShowing("AdSkippedError"));
    EXPECT_TRUE(outcomes.empty()) << "the failure waits for the player";
    EXPECT_EQ(eventNames().back(), "EVENT_AD_FAILED");
    EXPECT_EQ(eventText(service->events.size() - 1, "Reason"), "skip");
    // Two taps with no frame between them, as from an impatient player; the failure must still be
    // reported once.
    tap("AdSkippedError");
    tap("AdSkippedError");
    run(1);
    EXPECT_FALSE(panelShowing("AdSkippedError"));
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
    EXPECT_FALSE(ads().videoFlowInProgress);
}

TEST_F(AdFrontTest, WithoutAVideoTheWaitPollsEverySecondThenShowsTheUnavailablePanel) {
    startNetwork();
    client->videoAvailable = false;
    // Starting the network may have left calls behind, and only the polls of this flow are to be
    // counted.
    client->calls.clear();
    watch();
    EXPECT_TRUE(panelShowing("PleaseWait"));
    // The extra 0.05 carries the run just past the one-second poll. After 3.05 seconds there have
    // been the query at the offer and three polls, 4 in all.
    run(1.05);
    EXPECT_EQ(client->count("isRewardedVideoAvailable"), 2) << "once at the offer, once a second later";
    run(2);
    EXPECT_FALSE(panelShowing("PleaseWait"));
    EXPECT_TRUE(panelShowing("AdUnavailableError"));
    EXPECT_EQ(client->count("isRewardedVideoAvailable"), 4) << "a wait of 2 gives up after 3 failed polls";
    tap("AdUnavailableError");
    run(1);
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
    EXPECT_EQ(eventNames().back(), "EVENT_AD_FAILED");
    EXPECT_EQ(eventText(service->events.size() - 1, "Reason"), "NoData");
}

TEST_F(AdFrontTest, AWaitOfZeroPollsOnceAndAVideoThatTurnsUpIsShown) {
    startNetwork();
    // A wait of n gives up on failed poll n + 1, so 0 still means one poll, after a second.
    setting("how long to wait for ad", "0");
    watch();
    run(1.05);
    EXPECT_TRUE(panelShowing("AdUnavailableError"));
    tap("AdUnavailableError");
    run(1);
    outcomes.clear();

    setting("how long to wait for ad", "5");
    watch();
    run(1.05);
    // The first poll has already failed by now, and the next one, at two seconds, finds the video
    // well within the wait of 5.
    client->videoAvailable = true;
    run(1);
    EXPECT_FALSE(panelShowing("PleaseWait"));
    EXPECT_EQ(client->count("showRewardedVideo"), 1);
    videoEnds(true);
    EXPECT_EQ(outcomes, std::vector<std::string>{"reward 75"});
}

TEST_F(AdFrontTest, ASecondVideoRequestIsRefusedWhileTheFirstRuns) {
    startNetwork();
    client->videoAvailable = true;
    watch("UnlockCheckpointWithAd");
    watch("SpecialOfferAdContinue");
    run(0.1);
    // The refusal reaches the second caller's callback while the first video is still open, so
    // "fail" comes before the reward and does not end the first flow.
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail"}) << "the second request ends without a reward";
    EXPECT_EQ(client->count("showRewardedVideo"), 1);
    videoEnds(true);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"fail", "reward 75"}));
    const std::vector<std::string> names = eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "EVENT_AD_OFFER_ACCEPTED"), 1);
}

TEST_F(AdFrontTest, TheBootStartsTheNetworkTenSecondsLaterUnlessAdsAreDisabled) {
    ads().bootstrap();
    // 9.9 seconds and then 0.2 more bracket the ten-second mark from both sides.
    run(9.9);
    EXPECT_FALSE(ads().hasAdNetworkStarted);
    run(0.2);
    EXPECT_TRUE(ads().hasAdNetworkStarted);
    EXPECT_EQ(client->count("init"), 1);

    // The first half has started the network, so the shared state is reset. The client's record is
    // separate and has to be cleared too, or its earlier "init" would be counted below.
    AdNetworkController::resetShared();
    client->calls.clear();
    setting("disableAds", "true");
    ads().bootstrap();
    run(11);
    EXPECT_FALSE(ads().hasAdNetworkStarted);
    EXPECT_EQ(client->count("init"), 0);
    EXPECT_TRUE(
        logged(engine::LogType::Info, "[AdNetworkController] AD NETWORK DISABLED RUNNING IN DEMO MODE"));
}

} // namespace

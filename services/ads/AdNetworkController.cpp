/*
 * Decides when interstitials and rewarded videos may run, drives the ad network wrapper, and keeps
 * the wait panel, cooldowns and analytics in step with the outcome. An interstitial request passes
 * a chain of gates, parks its completion in a member, and is answered by interstitialDidComplete
 * or, with nothing loaded, at once. A rewarded request goes through startVideoFlow, which wraps
 * the caller's callbacks, then shows a ready video or polls for one until the time is up. A second
 * request of either kind is refused while the first is under way. Callbacks that capture this
 * check a weak pointer to alive_ first.
 */
#include "services/ads/AdNetworkController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "fx/audio/SoundController.h"
#include "progression/economy/EconomyController.h"
#include "services/ads/AdDelay.h"
#include "services/ads/AdErrorPanels.h"
#include "services/ads/IronSourceWrapper.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "state/clock/TimeController.h"
#include "state/device/DeviceInfo.h"
#include "state/device/InternetReachability.h"
#include "state/store/GameStateController.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/PleaseWaitPanel.h"

#include <cmath>

namespace {

// Never destroyed at exit: by then the engine's object registry, which its ads' handles read,
// may be gone.
AdNetworkController*& shared() {
    static AdNetworkController* controller = nullptr;
    return controller;
}

AnalyticsController* analytics() {
    return SnorvyQuestAnalyticsController::instance();
}

void turnDownSound() {
    if (SoundController* sound = SoundController::instance()) sound->turnDownVolumeForAd();
}

void turnUpSound() {
    if (SoundController* sound = SoundController::instance()) sound->turnUpVolumeAfterAd();
}

float elapsedRealMinutes() {
    const TimeController* clock = TimeController::instance();
    return clock != nullptr ? clock->elapsedRealMinutes() : 0.0f;
}

bool isDesktopPlayer() {
    return DeviceInfo::deviceFacts().platform == DevicePlatform::Linux;
}

} // namespace

const std::vector<std::string>& AdNetworkController::adPlacementsAll() {
    static const std::vector<std::string> all{
        adPlacement_unlockCheckpointWithAd,    adPlacement_continueWithAd,
        adPlacement_freeCoins_gameOver,        adPlacement_freeCoins_buyQuest,
        adPlacement_freeCoins_buyPrizeMachine, adPlacement_freeStuff};
    return all;
}

bool AdNetworkController::isDefinedPlacement(std::string_view placementName) {
    for (const std::string& placement : adPlacementsAll())
        if (placement == placementName) return true;
    return false;
}

AdNetworkController::AdNetworkController() : adNetwork(std::make_unique<IronSourceWrapper>()) {}

AdNetworkController::~AdNetworkController() = default;

AdNetworkController& AdNetworkController::instance() {
    if (shared() == nullptr) shared() = new AdNetworkController();
    return *shared();
}

// Deleting the controller expires alive_, so callbacks already scheduled by the old object return
// without touching it; the next instance() call builds a new one.
void AdNetworkController::resetShared() {
    delete shared();
    shared() = nullptr;
}

void AdNetworkController::bootstrap() {
    // Returns before the start is scheduled, so hasAdNetworkStarted is not set here and
    // isVideoAdAvailable keeps refusing outside the editor.
    if (EnvironmentController::boolForKey("disableAds")) {
        engine::Log::info("[AdNetworkController] AD NETWORK DISABLED RUNNING IN DEMO MODE");
        return;
    }
    videoAdMinutesInterval = EnvironmentController::floatForKey("video ad minutes interval");
    addelay::afterRealSeconds(startDelay, [this, alive = std::weak_ptr<int>(alive_)] {
        // The flag is tested when the delay ends, so two bootstrap calls still start the network
        // only once.
        if (alive.expired() || hasAdNetworkStarted) return;
        adNetwork->startAdNetwork();
        hasAdNetworkStarted = true;
    });
}

// A refusal answers the completion with false before this method returns, so the caller must be
// ready for it to run inside the call.
void AdNetworkController::showInterstitial(InterstitialCompletion completion) {
    if (!completion) {
        TDebug::LogError("[AdNetworkController] showInterstitial needs a completion");
        return;
    }
    if (EnvironmentController::boolForKey("demoMode")) return completion(false);
    const EconomyController* economy = EconomyController::instance();
    if (economy != nullptr && economy->durableItemIsUnlocked(noAdsItem)) return completion(false);
    if (!TimeController::shouldShowInterstitial()) return completion(false);
    // A second request would take the first one's completion away from it.
    if (interstitialCompletion) {
        TDebug::LogWarning(
            "[AdNetworkController] An interstitial is already on its way; this request is refused");
        return completion(false);
    }
    interstitialCompletion = std::move(completion);
    tryShowInterstitial();
}

void AdNetworkController::tryShowInterstitial() {
    if (adNetwork->isInterstitialAvailable()) {
        TDebug::LogBlue("[AdNetworkController] show interstitial: Yes Please!");
        turnDownSound();
        adNetwork->showInterstitial([this, alive = std::weak_ptr<int>(alive_)](bool shown) {
            if (!alive.expired()) interstitialDidComplete(shown);
        });
        return;
    }
    // Nothing is ready: the load serves a later request, while this one is answered with false at
    // once rather than kept waiting.
    adNetwork->loadInterstitial();
    InterstitialCompletion completion = std::move(interstitialCompletion);
    interstitialCompletion = nullptr;
    if (completion) completion(false);
}

void AdNetworkController::interstitialDidComplete(bool success) {
    turnUpSound();
    if (success) TimeController::didShowInterstitial();
    // Emptied before the call, because a completion that asks for another interstitial would
    // otherwise be refused as a second request. The explicit nullptr matters too, since the state
    // of a moved-from std::function is unspecified.
    InterstitialCompletion completion = std::move(interstitialCompletion);
    interstitialCompletion = nullptr;
    if (completion) completion(success);
}

bool AdNetworkController::isVideoAdAvailable() {
    TDebug::Log("[AdNetworkController] checking internet reachability");
    if (!InternetReachability::internetIsAvailable) return false;
    // With an interval of 5, a last video at minute 12 holds videos back until minute 17. An
    // interval of 0 or less turns the check off, and with no stored time the comparison is against
    // 0.
    if (videoAdMinutesInterval > 0 &&
        elapsedRealMinutes() - GameStateController::playerFloatForKey(lastVideoAdKey, 0) <
            videoAdMinutesInterval)
        return false;
    // In the editor the network is not asked: a video counts as available once more than 10
    // seconds have passed since the level load.
    if (DeviceInfo::isEditor()) {
        const float seconds = engine::Time::timeSinceLevelLoad();
        if (seconds > 10) return true;
        TDebug::LogRed("[AdNetworkController] isVideoAvailable : Not enough time has passed " +
                       std::to_string(seconds));
        return false;
    }
    // The desktop build plays the placeholder network's videos, so it asks that network like a
    // phone asks its own, and its no-fill answer reaches the wait and its panel.
    if (isDesktopPlayer())
        TDebug::LogRed("[AdNetworkController] isVideoAvailable : Running in Desktop build");
    if (!hasAdNetworkStarted) return false;
    TDebug::Log("[AdNetworkController] checking for advert");
    if (adNetwork->isVideoAdAvailable()) return true;
    TDebug::Log("[AdNetworkController] no advert found");
    // A miss also requests a load, so the polling in waitForVideoAdReady asks for the very video
    // it waits for.
    adNetwork->loadVideoAd();
    return false;
}

void AdNetworkController::showVideoAdWithWait(std::string_view placementName, FailAction onFail,
                                              RewardAction completion) {
    // The name is copied into a string because the flow's callbacks can outlive the caller's view.
    instance().startVideoFlow(std::string(placementName), std::move(onFail), std::move(completion));
}

void AdNetworkController::startVideoFlow(std::string placementName, FailAction onFail,
                                         RewardAction completion) {
    // A second flow would see its video closed by the first one's, or take its completion away.
    if (videoFlowInProgress) {
        TDebug::LogWarning("[AdNetworkController] A rewarded video is already on its way; the request for " +
                           placementName + " is refused");
        // This path leaves videoFlowInProgress alone, as the flag belongs to the flow already
        // running.
        addelay::afterRealSeconds(0, [onFail = std::move(onFail)] {
            if (onFail) onFail();
        });
        return;
    }
    videoFlowInProgress = true;
    if (AnalyticsController* a = analytics()) a->logEventAdOfferAccepted(placementName);

    std::weak_ptr<int> alive = alive_;
    // Each ending has to go through endFlow, or the flag stays set and later requests are refused.
    // It runs before the caller's callback, which may then start another video.
    auto endFlow = [this, alive] {
        if (!alive.expired()) videoFlowInProgress = false;
    };
    FailAction innerFail = [endFlow, onFail, placementName] {
        endFlow();
        if (onFail) onFail();
        if (AnalyticsController* a = analytics()) a->logEventAdFailed(placementName, "NoData");
    };
    // A reward of 0 or less means the video paid nothing: the flow stays open while the skipped
    // panel is up and ends with onFail once that panel has gone. Only a positive reward reaches
    // completion, stores the last-video time and resets the interstitial cooldown, so a skipped
    // video does not start the interval in isVideoAdAvailable.
    RewardAction innerDone = [endFlow, onFail, completion, placementName](int32_t rewardAmount) {
        if (rewardAmount <= 0) {
            PleaseWaitPanel::hide();
            if (AnalyticsController* a = analytics()) a->logEventAdFailed(placementName, "skip");
            AdSkippedErrorPanel::showAdSkippedError([endFlow, onFail] {
                endFlow();
                if (onFail) onFail();
            });
            return;
        }
        endFlow();
        if (completion) completion(rewardAmount);
        if (AnalyticsController* a = analytics()) a->logEventAdWatched(placementName);
        GameStateController::setPlayerFloatForKey(lastVideoAdKey, elapsedRealMinutes());
        TimeController::resetInterstitialCooldown();
    };
    if (isVideoAdAvailable())
        showVideoAd(placementName, std::move(innerDone));
    else
        waitForVideoAdToShow(placementName, std::move(innerFail), std::move(innerDone));
}

void AdNetworkController::showVideoAd(std::string_view placementName, RewardAction completion) {
    turnDownSound();
    if (AnalyticsController* a = analytics()) a->logEventAdStarted(placementName);
    TDebug::Log("[AdNetworkController] try show ad");
    adNetwork->showVideoAd(placementName, std::move(completion));
}

void AdNetworkController::waitForVideoAdToShow(std::string_view placementName, FailAction onFail,
                                               RewardAction adWasCompleted) {
    PleaseWaitPanel::show();
    float timeout = EnvironmentController::floatForKey("how long to wait for ad");
    // A wait that can never run out would keep the please-wait panel up for good.
    if (!std::isfinite(timeout)) timeout = 0;
    instance().waitForVideoAdReady(
        timeout,
        [placement = std::string(placementName), adWasCompleted] {
            PleaseWaitPanel::hide();
            instance().showVideoAd(placement, adWasCompleted);
        },
        [onFail] {
            PleaseWaitPanel::hide();
            // onFail goes along as the panel's completion, so the flow stays in progress until the
            // panel has moved out, or ends at once if it cannot be shown.
            AdUnavailableErrorPanel::showAdUnavailableError(onFail);
        });
}

// Waits a second before each check, so even a timeout of 0 gets one. A timeout of 3 allows checks
// at 1, 2, 3 and 4 seconds: remaining values of 2, 1 and 0 go on, and -1 fails. Without an
// AnimationHelper to wait on, the checks follow one another with no pause.
void AdNetworkController::waitForVideoAdReady(float timeout, std::function<void()> success,
                                              std::function<void()> fail) {
    addelay::afterRealSeconds(1.0f, [this, alive = std::weak_ptr<int>(alive_), timeout, success, fail] {
        if (alive.expired()) return;
        if (isVideoAdAvailable()) {
            if (success) success();
            return;
        }
        const float remaining = timeout - 1.0f;
        if (remaining < 0) {
            if (fail) fail();
            return;
        }
        waitForVideoAdReady(remaining, success, fail);
    });
}

void AdNetworkController::forceVideoAdComplete() {
    adNetwork->forceVideoAdCompletion();
}

bool AdNetworkController::videoAdIsShowing() {
    return adNetwork->videoAdIsShowing();
}

void AdNetworkController::setApplicationPause(bool isPaused) {
    adNetwork->setApplicationPause(isPaused);
}

bool AdNetworkController::showFakeEditorAd(RewardAction fakeCompletion) {
    MenuController::prepareUI(fakeEditorAdPanel);
    if (MenuController* menu = MenuController::instance()) menu->showPanel(fakeEditorAdPanel);
    // After three seconds this restores the sound, hides the panel and pays fakeEditorAdReward. It
    // uses no member of the controller and so needs no alive_ check.
    addelay::afterRealSeconds(3.0f, [fakeCompletion = std::move(fakeCompletion)] {
        turnUpSound();
        if (MenuController* menu = MenuController::instance()) menu->hidePanel(fakeEditorAdPanel);
        if (fakeCompletion) fakeCompletion(fakeEditorAdReward);
    });
    return true;
}

// Leaves its panel up and, unlike showFakeEditorAd, schedules no ending of its own. It returns
// true even with no menu to show the panel on.
bool AdNetworkController::showFakeEditorInterstitial() {
    turnDownSound();
    MenuController::prepareUI(fakeEditorInterstitialPanel);
    if (MenuController* menu = MenuController::instance()) menu->showPanel(fakeEditorInterstitialPanel);
    PleaseWaitPanel::hide();
    return true;
}

/*
 * Connects the game's ad requests to an ad network client and turns the client's events into one
 * completion per request. Starting picks the client, initialises it and registers the handlers;
 * before that, requests are answered as unavailable or unrewarded. A video's reward and its close
 * arrive as separate events, so the handlers only record the reward, and finishVideo decides the
 * result a moment after the close. Interstitials are loaded ahead, first after the start and again
 * after a close. Delayed steps and handlers check a shared token, so they do nothing once the
 * wrapper has been destroyed.
 */
#include "services/ads/IronSourceWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "fx/audio/SoundController.h"
#include "platform/ads/AdNetworkClient.h"
#include "platform/ads/DesktopAdNetworkClient.h"
#include "services/ads/AdDelay.h"
#include "services/ads/FakeAdPanels.h"

namespace {

// The choice is shared by all wrappers and lives in a function-local static, so it is created on
// first use and can be set before any wrapper exists.
std::shared_ptr<platform::AdNetworkClient>& chosenClient() {
    static std::shared_ptr<platform::AdNetworkClient> client;
    return client;
}

std::shared_ptr<platform::DesktopAdScreen>& chosenScreen() {
    static std::shared_ptr<platform::DesktopAdScreen> screen;
    return screen;
}

std::string trueFalse(bool value) {
    return value ? "True" : "False";
}

void turnUpSound() {
    // Without a sound controller there is no volume to restore.
    if (SoundController* sound = SoundController::instance()) sound->turnUpVolumeAfterAd();
}

// Reads the optional settings afresh for each new client. An empty setting keeps the default
// silently; one that cannot be understood keeps it with a warning, so a typing error does not stop
// the ads from working.
std::shared_ptr<platform::AdNetworkClient> desktopClient() {
    platform::DesktopAdNetworkClient::Settings settings;
    const std::string answerName = EnvironmentController::stringForKey("desktopAdAnswer", "");
    if (!answerName.empty()) {
        if (auto answer = platform::desktopAdAnswerFromName(answerName))
            settings.answer = *answer;
        else
            TDebug::LogWarning("[IronSourceWrapper] Unknown desktopAdAnswer '" + answerName +
                               "' (fill, nofill, error or skip); the placeholder ads fill");
    }
    const std::string secondsText = EnvironmentController::stringForKey("desktopAdSeconds", "");
    if (!secondsText.empty()) {
        if (auto seconds = platform::desktopAdSecondsFromText(secondsText)) {
            // One setting gives the length of both kinds of ad.
            settings.videoSeconds = *seconds;
            settings.interstitialSeconds = *seconds;
        } else {
            TDebug::LogWarning("[IronSourceWrapper] Refused desktopAdSeconds '" + secondsText +
                               "' (a number of seconds above 0 and at most " +
                               std::to_string(static_cast<int>(platform::kLongestDesktopAdSeconds)) +
                               "); the placeholder ads play for " +
                               std::to_string(static_cast<int>(settings.videoSeconds)) + " seconds");
        }
    }
    std::shared_ptr<platform::DesktopAdScreen> screen = chosenScreen();
    if (screen == nullptr) screen = std::make_shared<FakeAdPanelsScreen>();
    return std::make_shared<platform::DesktopAdNetworkClient>(settings, std::move(screen));
}

} // namespace

// Takes effect at the next startAdNetwork(); a wrapper that has started keeps its client. Passing
// null goes back to the desktop placeholders.
void IronSourceWrapper::useClient(std::shared_ptr<platform::AdNetworkClient> client) {
    chosenClient() = std::move(client);
}

// The screen is read while the desktop client is being made, so it must be set before the start,
// and it has no effect when a client was chosen with useClient().
void IronSourceWrapper::useDesktopScreen(std::shared_ptr<platform::DesktopAdScreen> screen) {
    chosenScreen() = std::move(screen);
}

IronSourceWrapper::IronSourceWrapper() = default;

IronSourceWrapper::~IronSourceWrapper() {
    // The client may outlive us (tests keep theirs): it must not call into a wrapper that is gone.
    if (client_) client_->setListener({});
}

// Steps capture a bare this, so they must be delayed through here. The wrapper holds the sole
// lasting reference to the token, which expires with it, and the step is then dropped uncalled.
void IronSourceWrapper::later(float seconds, std::function<void()> step) {
    addelay::afterRealSeconds(seconds, [alive = std::weak_ptr<int>(alive_), step = std::move(step)] {
        if (!alive.expired()) step();
    });
}

void IronSourceWrapper::startAdNetwork() {
    engine::Log::info("[IronSourceWrapper] Starting IronSource... ");
    // A set client_ doubles as the sign that the network has started. A second start would
    // otherwise replace the client and lose the state of an ad in progress.
    if (client_) {
        TDebug::LogWarning("[IronSourceWrapper] Already started");
        return;
    }
    client_ = chosenClient() ? chosenClient() : desktopClient();
    const std::string appKey = EnvironmentController::stringForKey("ironSourceAppKey", "");
    interstitialPlacement = EnvironmentController::stringForKey("ironSourceInterstitialPlacement", "");
    rewardedVideoPlacement = EnvironmentController::stringForKey("ironSourceRewardedVideoPlacement", "");
    client_->setUserId(engine::SystemInfo::deviceUniqueIdentifier());
    client_->init(appKey, {std::string(platform::AdNetworkClient::rewardedVideoUnit),
                           std::string(platform::AdNetworkClient::interstitialUnit)});
    registerHandlers();
    const bool validate = EnvironmentController::boolForKey("ironSourceValidateIntegration");
    client_->setAdaptersDebug(validate);
    if (validate) client_->validateIntegration();
    videoAdStarted = false;
    videoAdRewarded = false;
    later(firstInterstitialLoadDelay, [this] { loadInterstitial(); });
}

void IronSourceWrapper::registerHandlers() {
    // Each handler checks that this wrapper is still there; the client keeps them for good.
    std::weak_ptr<int> alive = alive_;
    // Wraps a handler of whatever parameters in the token check, so one helper serves events with
    // and without arguments. The body, with its captured this, is not entered once the token has
    // expired.
    auto guarded = [alive](auto body) {
        return [alive, body](auto&&... args) {
            if (!alive.expired()) body(args...);
        };
    };
    platform::AdNetworkListener listener;
    listener.rewardedVideoAdRewarded = guarded([this](const platform::AdPlacementInfo& info) {
        // Only noted here; the amount is paid out by finishVideo, so a reward that comes before
        // the close does not resume the game under a video still on screen.
        rewardName = info.rewardName;
        rewardAmount = info.rewardAmount;
        videoAdRewarded = true;
        TDebug::Log("[IronSourceWrapper] rewardedVideovideoAdRewardedEvent : name = " + info.rewardName +
                    ", amount = " + std::to_string(info.rewardAmount));
    });
    listener.rewardedVideoAdClosed = guarded([this] {
        turnUpSound();
        // A reward reported just after the close still counts.
        later(videoCloseGrace, [this] { finishVideo("rewardedVideoAdClosedEvent"); });
    });
    listener.rewardedVideoAdOpened =
        guarded([] { TDebug::Log("[IronSourceWrapper] rewardedVideoAdOpenedEvent"); });
    listener.rewardedVideoAdStarted = guarded([] { TDebug::Log("[IronSourceWrapper] videoStartEvent"); });
    listener.rewardedVideoAdEnded = guarded([this] {
        TDebug::Log("[IronSourceWrapper] videoEndEvent : videoAdStarted = " + trueFalse(videoAdStarted) +
                    ", videoAdRewarded = " + trueFalse(videoAdRewarded));
    });
    listener.interstitialAdReady = guarded([] { TDebug::Log("[IronSourceWrapper] interstitialReadyEvent"); });
    listener.interstitialAdLoadFailed = guarded([](const platform::AdError& error) {
        TDebug::Log("[IronSourceWrapper] interstitialLoadFailedEvent, code: " + std::to_string(error.code) +
                    ", description : " + error.description);
    });
    listener.interstitialAdShowSucceeded =
        guarded([] { TDebug::Log("[IronSourceWrapper] interstitialShowSuccessEvent"); });
    listener.interstitialAdShowFailed = guarded([this](const platform::AdError& error) {
        TDebug::Log("[IronSourceWrapper] interstitialShowFailEvent, code :  " + std::to_string(error.code) +
                    ", description : " + error.description);
        completeInterstitial(false);
    });
    listener.interstitialAdClicked = guarded([this] {
        TDebug::Log("[IronSourceWrapper] interstitialAdClickedEvent");
        // A click already counts as shown and completes the request. When the close follows, the
        // completion has been used up and the second call does nothing, so the caller hears once.
        completeInterstitial(true);
    });
    listener.interstitialAdOpened =
        guarded([] { TDebug::Log("[IronSourceWrapper] interstitialAdOpenedEvent"); });
    listener.interstitialAdClosed = guarded([this] {
        TDebug::Log("[IronSourceWrapper] interstitialAdClosedEvent");
        // The reload is scheduled before the completion runs, because the completion is the
        // caller's code and may do anything, even drop this wrapper.
        later(interstitialReloadDelay, [this] { loadInterstitial(); });
        completeInterstitial(true);
    });
    client_->setListener(std::move(listener));
}

void IronSourceWrapper::completeInterstitial(bool shown) {
    // The completion is taken out before it is called. showInterstitial refuses requests while one
    // is stored, so a completion that asks for the next interstitial would otherwise be turned
    // down. The explicit null is needed because a moved-from std::function is not guaranteed to be
    // empty.
    InterstitialCompletion completion = std::move(interstitialCompletion);
    interstitialCompletion = nullptr;
    if (completion) completion(shown);
}

void IronSourceWrapper::setApplicationPause(bool isPaused) {
    if (client_) client_->onApplicationPause(isPaused);
}

bool IronSourceWrapper::isInterstitialAvailable() {
    // Before the start there is no client, and the answer is false.
    const bool ready = client_ && client_->isInterstitialReady();
    TDebug::Log("[IronSourceWrapper] isInterstitialReady - isInterstitialReady: " + trueFalse(ready));
    return ready;
}

void IronSourceWrapper::loadInterstitial() {
    if (client_) client_->loadInterstitial();
}

void IronSourceWrapper::showInterstitial(InterstitialCompletion completion) {
    // A second request while one shows would take the first one's completion away from it.
    if (interstitialCompletion) {
        TDebug::LogWarning("[IronSourceWrapper] An interstitial is already showing; this request is refused");
        // A refusal is answered within the call itself, so the caller must be ready for its
        // completion to run before this method returns.
        if (completion) completion(false);
        return;
    }
    if (!client_) {
        if (completion) completion(false);
        return;
    }
    // Stored before the client is called, as the client may report a failure while the call is
    // still running.
    interstitialCompletion = std::move(completion);
    client_->showInterstitial(interstitialPlacement);
}

bool IronSourceWrapper::isVideoAdAvailable() {
    return client_ && client_->isRewardedVideoAvailable();
}

// The caller's placement name is not used: the client gets the rewarded placement read from the
// configuration at the start.
void IronSourceWrapper::showVideoAd(std::string_view /*placementName*/, VideoCompletion completion) {
    TDebug::Log("[IronSourceWrapper] showVideoAd - isRewardedVideoAvailable: " +
                trueFalse(isVideoAdAvailable()));
    // A second request while one shows would take the first one's completion away from it.
    if (videoAdStarted) {
        TDebug::LogWarning("[IronSourceWrapper] A video is already showing; this request gets no reward");
        // The refusal comes with the same delay as a real finish, so this completion does not run
        // inside the caller's own call. The flags and the stored completion stay untouched, and
        // the running video ends as usual.
        later(videoCloseGrace, [completion = std::move(completion)] {
            if (completion) completion(0);
        });
        return;
    }
    adCompletionAction = std::move(completion);
    // Marks the video as showing before the client is asked, so a callback during that call
    // already finds the state of this request.
    videoAdStarted = true;
    if (!client_) {
        // Nothing will ever close a video on a network that was never started: end it here, and
        // give the sound back, rather than leave the game waiting with it turned down.
        TDebug::LogWarning("[IronSourceWrapper] The ad network has not started; the video ends unwatched");
        turnUpSound();
        later(videoCloseGrace, [this] { finishVideo("rewardedVideoAdClosedEvent"); });
        return;
    }
    client_->showRewardedVideo(rewardedVideoPlacement);
}

// Ends the current video, whether closed, forced or never started. The stored amount is paid only
// if a video was started and a reward was reported; in all other cases the completion gets 0,
// whatever amount an earlier video left in rewardAmount.
void IronSourceWrapper::finishVideo(const char* context) {
    const std::string prefix = std::string("[IronSourceWrapper] ") + context + " : ";
    VideoCompletion completion = std::move(adCompletionAction);
    adCompletionAction = nullptr;
    int32_t amount = 0;
    if (videoAdStarted && videoAdRewarded) {
        TDebug::Log(prefix + "name = " + rewardName + ", amount = " + std::to_string(rewardAmount));
        amount = rewardAmount;
    } else {
        TDebug::Log(prefix + "fail : videoAdStarted = " + trueFalse(videoAdStarted) +
                    ", videoAdRewarded = " + trueFalse(videoAdRewarded));
    }
    // The flags are cleared and the completion is taken out before it is called, so that it can
    // ask for another video at once. With videoAdStarted still set, showVideoAd would refuse that
    // request, and a leftover videoAdRewarded would pay for a video that was not watched.
    videoAdStarted = false;
    videoAdRewarded = false;
    if (completion) completion(amount);
}

void IronSourceWrapper::forceVideoAdCompletion() {
    // Finishes at once without the grace, so a reward counts here only if it has already been
    // reported.
    finishVideo("forceVideoAdCompletion");
}

/*
 * Plays an ad network from timers: public calls set flags in a shared Core and queue timed jobs,
 * which a Ticker component runs on engine updates once they are due. A load job sets the loaded
 * flag, a show uses that flag up and puts the ad on the screen, and the timer or the close button,
 * whichever is first, ends it through close(). Loads do nothing until init has named the units
 * served. The answer is read afresh at each step, so an override made between a load and its show
 * applies to the show.
 */
#include "platform/ads/DesktopAdNetworkClient.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// One value for the whole process, so an override reaches clients that already exist as well as
// later ones. Empty leaves each client to its own settings.
std::optional<DesktopAdAnswer>& answerOverride() {
    static std::optional<DesktopAdAnswer> answer;
    return answer;
}

// Sent both for a load that finds no ad and for a show refused because nothing is ready or another
// ad is up.
const AdError kNoFill{509, "No ads to show"};
constexpr int32_t kShowFailCode = 520;

} // namespace

// The client's state, shared with its ticker and with the close actions handed to the screen, so
// neither can reach a client that has gone.
struct DesktopAdNetworkClient::Core : std::enable_shared_from_this<Core> {
    struct Showing {
        DesktopAdShowing::Kind kind;
        std::string placementName;
        uint64_t id;
    };
    struct Timed {
        double due;
        std::function<void()> run;
    };

    // Sits on an engine object that the Core doesn't own, so it holds the Core weakly and does
    // nothing once the client has gone.
    class Ticker : public engine::Component {
    public:
        std::weak_ptr<Core> core;
        void update() override {
            if (auto c = core.lock()) c->runDue();
        }
    };

    Settings settings;
    std::shared_ptr<DesktopAdScreen> screen;
    AdNetworkListener listener;
    bool initialised = false;
    bool servesVideos = false;
    bool servesInterstitials = false;
    // At most one ad of each kind is loaded or loading at a time; these flags turn further load
    // requests away.
    bool videoLoaded = false;
    bool videoLoading = false;
    bool interstitialLoaded = false;
    bool interstitialLoading = false;
    std::optional<Showing> showing;
    uint64_t nextShowId = 1;
    // Kept in the order queued, which is also the order in which jobs due on the same update run.
    std::vector<Timed> timed;
    engine::Handle<Ticker> ticker;

    DesktopAdAnswer answer() const { return answerOverride().value_or(settings.answer); }

    static double now() { return engine::Time::realtimeSinceStartup(); }

    // Even with 0 seconds the job waits for a Ticker update, so it can't run inside the call that
    // queued it.
    void after(float seconds, std::function<void()> run) {
        timed.push_back({now() + seconds, std::move(run)});
        ensureTicker();
    }

    // Calls the listener's entry on a later update, as a real network answers.
    template <class Member, class... Args> void answerLater(float seconds, Member member, Args... args) {
        // The arguments are copied because the caller has returned by the time the job runs. The
        // listener's entry is looked up only then, so a listener set in between gets the answer,
        // and an empty entry is skipped.
        after(seconds, [weak = weak_from_this(), member, args...] {
            auto c = weak.lock();
            if (!c) return;
            const auto& entry = c->listener.*member;
            if (entry) entry(args...);
        });
    }

    void ensureTicker() {
        // Without a current engine the jobs stay queued and the next after() tries again. The same
        // check replaces a ticker that has been destroyed.
        if (ticker.get() != nullptr || engine::Engine::current() == nullptr) return;
        auto* object = engine::GameObject::create("DesktopAdNetwork");
        object->setDontDestroyOnLoad(true);
        auto* t = object->addComponent<Ticker>();
        t->core = weak_from_this();
        ticker = t;
    }

    void runDue() {
        const double time = now();
        // The list is split before anything runs, because a job may call after() and grow timed
        // while it is being walked. Jobs added that way wait for the next update, so a 0-second
        // job that queues another can't loop within one frame.
        std::vector<Timed> due;
        std::vector<Timed> keep;
        for (Timed& t : timed)
            (t.due <= time ? due : keep).push_back(std::move(t));
        timed = std::move(keep);
        for (Timed& t : due)
            t.run();
    }

    void ensureVideoLoading() {
        if (!initialised || !servesVideos || videoLoaded || videoLoading) return;
        videoLoading = true;
        after(settings.loadSeconds, [weak = weak_from_this()] {
            if (auto c = weak.lock()) {
                c->videoLoading = false;
                // The answer that counts is the one in force when the load ends. Error loads too,
                // so that the video is offered and then fails when shown.
                c->videoLoaded = c->answer() != DesktopAdAnswer::NoFill;
            }
        });
    }

    // The screen may hold this action after its ad has ended; the id check then makes it do
    // nothing.
    std::function<void()> closeActionFor(uint64_t id) {
        return [weak = weak_from_this(), id] {
            if (auto c = weak.lock(); c && c->showing && c->showing->id == id) c->close(false);
        };
    }

    uint64_t startShowing(DesktopAdShowing::Kind kind, std::string_view placementName, float seconds) {
        const uint64_t id = nextShowId++;
        // Set before the screen is called, so a close from inside show() finds the ad it belongs
        // to.
        showing = Showing{kind, std::string(placementName), id};
        if (screen) screen->show({kind, std::string(placementName), seconds, closeActionFor(id)});
        return id;
    }

    // Ends what is showing: a video with or without its reward, an interstitial.
    void close(bool rewarded) {
        if (!showing) return;
        // Copied and cleared before the listener is called, so a handler sees no ad showing and
        // may start the next one, and a second close does nothing.
        const Showing ended = *showing;
        showing.reset();
        if (screen) screen->hide();
        if (ended.kind == DesktopAdShowing::Kind::RewardedVideo) {
            engine::Log::info(std::string("[DesktopAdNetwork] Video at ") + ended.placementName +
                              (rewarded ? " played to its end" : " closed without a reward"));
            // A full play reports ended, rewarded, closed, in that order; an early close reports
            // closed alone.
            if (rewarded && listener.rewardedVideoAdEnded) listener.rewardedVideoAdEnded();
            if (rewarded && listener.rewardedVideoAdRewarded) {
                // The reward comes from the settings and the placement from the show: with the
                // defaults, a video at "main" reports "main", "Coins", 75.
                AdPlacementInfo info = settings.reward;
                info.placementName = ended.placementName;
                listener.rewardedVideoAdRewarded(info);
            }
            if (listener.rewardedVideoAdClosed) listener.rewardedVideoAdClosed();
            ensureVideoLoading();
        } else {
            engine::Log::info("[DesktopAdNetwork] Interstitial at " + ended.placementName + " closed");
            if (listener.interstitialAdClosed) listener.interstitialAdClosed();
        }
    }

    // Timers aren't cancelled, so the id has to match. If video 1 is closed after 1 second and ad
    // 2 opens, video 1's 3-second timer finds id 2 showing and leaves it alone.
    std::function<void()> closeLater(uint64_t id, bool rewarded) {
        return [weak = weak_from_this(), id, rewarded] {
            if (auto c = weak.lock(); c && c->showing && c->showing->id == id) c->close(rewarded);
        };
    }
};

DesktopAdNetworkClient::DesktopAdNetworkClient(Settings settings, std::shared_ptr<DesktopAdScreen> screen)
    : core_(std::make_shared<Core>()) {
    core_->settings = std::move(settings);
    core_->screen = std::move(screen);
}

// Takes a showing ad off the screen without calling the listener, which close() would do.
DesktopAdNetworkClient::~DesktopAdNetworkClient() {
    if (core_->showing && core_->screen) core_->screen->hide();
    if (auto* t = core_->ticker.get()) engine::destroy(t->gameObject());
}

void DesktopAdNetworkClient::overrideAnswer(std::optional<DesktopAdAnswer> answer) {
    answerOverride() = answer;
}

DesktopAdAnswer DesktopAdNetworkClient::answer() const {
    return core_->answer();
}

void DesktopAdNetworkClient::setScreen(std::shared_ptr<DesktopAdScreen> screen) {
    core_->screen = std::move(screen);
}

bool DesktopAdNetworkClient::isShowing() const {
    return core_->showing.has_value();
}

std::optional<DesktopAdShowing::Kind> DesktopAdNetworkClient::showingKind() const {
    if (!core_->showing) return std::nullopt;
    return core_->showing->kind;
}

void DesktopAdNetworkClient::closeShowing() {
    core_->close(false);
}

void DesktopAdNetworkClient::setUserId(std::string_view) {}

void DesktopAdNetworkClient::init(std::string_view, const std::vector<std::string>& adUnits) {
    Core& c = *core_;
    for (const std::string& unit : adUnits) {
        // Units add up over repeated calls, and names other than these two are ignored.
        c.servesVideos = c.servesVideos || unit == rewardedVideoUnit;
        c.servesInterstitials = c.servesInterstitials || unit == interstitialUnit;
    }
    c.initialised = true;
    engine::Log::info("[DesktopAdNetwork] Placeholder ads answer: " +
                      std::string(desktopAdAnswerName(c.answer())));
    // Videos load by themselves from here on, while an interstitial waits for loadInterstitial().
    c.ensureVideoLoading();
}

void DesktopAdNetworkClient::setListener(AdNetworkListener listener) {
    core_->listener = std::move(listener);
}

void DesktopAdNetworkClient::setAdaptersDebug(bool) {}

void DesktopAdNetworkClient::validateIntegration() {
    engine::Log::info("[DesktopAdNetwork] Integration: placeholder ads, nothing to validate");
}

void DesktopAdNetworkClient::onApplicationPause(bool) {}

void DesktopAdNetworkClient::loadInterstitial() {
    Core& c = *core_;
    if (!c.initialised || !c.servesInterstitials || c.interstitialLoaded || c.interstitialLoading) return;
    c.interstitialLoading = true;
    c.after(c.settings.loadSeconds, [weak = c.weak_from_this()] {
        auto core = weak.lock();
        if (!core) return;
        // Cleared before the listener is called, so a failure handler can ask for another load at
        // once.
        core->interstitialLoading = false;
        if (core->answer() == DesktopAdAnswer::NoFill) {
            if (core->listener.interstitialAdLoadFailed) core->listener.interstitialAdLoadFailed(kNoFill);
            return;
        }
        core->interstitialLoaded = true;
        if (core->listener.interstitialAdReady) core->listener.interstitialAdReady();
    });
}

bool DesktopAdNetworkClient::isInterstitialReady() {
    // No fill hides a loaded interstitial without discarding it; it is ready again once the answer
    // changes.
    return core_->initialised && core_->interstitialLoaded && core_->answer() != DesktopAdAnswer::NoFill;
}

void DesktopAdNetworkClient::showInterstitial(std::string_view placementName) {
    Core& c = *core_;
    if (c.showing || !isInterstitialReady()) {
        c.answerLater(0, &AdNetworkListener::interstitialAdShowFailed, kNoFill);
        return;
    }
    // The loaded ad is spent even if the show then fails, so another load must come before the
    // next try.
    c.interstitialLoaded = false;
    if (c.answer() == DesktopAdAnswer::Error) {
        c.answerLater(0, &AdNetworkListener::interstitialAdShowFailed,
                      AdError{kShowFailCode, "The placeholder interstitial failed to show"});
        return;
    }
    const float seconds =
        c.answer() == DesktopAdAnswer::Skip ? c.settings.skipSeconds : c.settings.interstitialSeconds;
    const uint64_t id = c.startShowing(DesktopAdShowing::Kind::Interstitial, placementName, seconds);
    // Queued ahead of the close timer, so even an ad of 0 seconds reports its opening before its
    // close.
    c.answerLater(0, &AdNetworkListener::interstitialAdOpened);
    c.answerLater(0, &AdNetworkListener::interstitialAdShowSucceeded);
    c.after(seconds, c.closeLater(id, false));
}

bool DesktopAdNetworkClient::isRewardedVideoAvailable() {
    Core& c = *core_;
    if (c.answer() == DesktopAdAnswer::NoFill) {
        // A loaded video is dropped here, unlike an interstitial, and has to load again once the
        // answer changes.
        c.videoLoaded = false;
        return false;
    }
    // Asking also starts a load when none is under way, which is how videos come back after a
    // spell of no fill.
    c.ensureVideoLoading();
    return c.initialised && c.videoLoaded && !c.showing;
}

void DesktopAdNetworkClient::showRewardedVideo(std::string_view placementName) {
    Core& c = *core_;
    if (c.showing || !isRewardedVideoAvailable()) {
        // Nothing to play: the video closes at once without a reward.
        engine::Log::info("[DesktopAdNetwork] No video to show at " + std::string(placementName));
        c.answerLater(0, &AdNetworkListener::rewardedVideoAdClosed);
        return;
    }
    c.videoLoaded = false;
    if (c.answer() == DesktopAdAnswer::Error) {
        engine::Log::info("[DesktopAdNetwork] The video at " + std::string(placementName) +
                          " failed to play");
        c.answerLater(0, &AdNetworkListener::rewardedVideoAdOpened);
        c.answerLater(0, &AdNetworkListener::rewardedVideoAdClosed);
        // Queued last, so the listener hears the opening and the close before the next video
        // starts loading.
        c.after(0, [weak = c.weak_from_this()] {
            if (auto core = weak.lock()) core->ensureVideoLoading();
        });
        return;
    }
    const bool skips = c.answer() == DesktopAdAnswer::Skip;
    const float seconds = c.settings.videoSeconds;
    const uint64_t id = c.startShowing(DesktopAdShowing::Kind::RewardedVideo, placementName, seconds);
    c.answerLater(0, &AdNetworkListener::rewardedVideoAdOpened);
    c.answerLater(0, &AdNetworkListener::rewardedVideoAdStarted);
    // A skip can't come later than the normal end: the defaults close it at min(1, 3) = 1 second
    // without a reward, while a full play pays at 3.
    c.after(skips ? std::min(c.settings.skipSeconds, seconds) : seconds, c.closeLater(id, !skips));
}

} // namespace platform

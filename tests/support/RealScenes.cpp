/*
 * Runs the whole game headless inside a test process and records what it logs and posts. The
 * constructor replaces process-wide services (documents folder, preferences, language, network
 * time, arguments) and the destructor puts them back, while start() and stop() build and drop one
 * engine run between them. The frame counter, the records and the stored data outlive a run, which
 * is what makes a restart look like the same device a little later. Each step sets the clock, runs
 * the engine and lays the frame out; drawing waits until a picture is asked for. The fixture at
 * the end turns unclaimed error lines and hook mismatches into test failures.
 */
#include "tests/support/RealScenes.h"

#include "engine/core/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/RemoteSettings.h"
#include "engine/core/Templates.h"
#include "engine/core/render/Gizmos.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Screen.h"
#include "engine/core/render/ScreenCapture.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/RectTransformUtility.h"
#include "engine/desktop/OpenALAudioDevice.h"
#include "engine/headless/render/SmallFrameGrabber.h"
#include "engine/headless/render/SoftwareRenderer.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/BuildTimeConfig.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/hooks/Hook.h"
#include "foundation/log/TDebug.h"
#include "foundation/script/CommandDispatch.h"
#include "fx/boot/BootLoadingPanel.h"
#include "game/boot/GameBoot.h"
#include "gameplay/avatar/AvatarController.h"
#include "progression/offers/SpecialOfferController.h"
#include "state/cloud/PlatformSpecificCloudSave.h"
#include "state/device/DeviceInfo.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/time/BuildDate.h"
#include "state/time/DeviceClock.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/platform/NtpResponder.h"
#include "ui/localisation/Language.h"
#include "ui/localisation/LocalizationController.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

namespace testsupport {

namespace {

constexpr int kBootFrameLimit = 600;

std::string freshTempDir() {
    // mkdtemp writes the chosen name over the X characters in this string's own buffer, so the
    // pattern itself becomes the path. The result is empty when no folder could be made.
    std::string pattern = (std::filesystem::temp_directory_path() / "snorvy-scenes-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

// Depth-first search that tests a parent before its children, so the first match in that order
// wins when names repeat. An inactive object ends its whole branch, since nothing below it is
// active in the hierarchy.
engine::GameObject* findActive(engine::GameObject* object, std::string_view name) {
    if (object == nullptr || !object->activeInHierarchy()) return nullptr;
    if (object->name() == name) return object;
    for (size_t i = 0; i < object->childCount(); ++i)
        if (engine::GameObject* found = findActive(object->child(i), name)) return found;
    return nullptr;
}

// What a fresh process would start with: the stores that live outside any scene.
void resetProcessStores() {
    // Preferences and the documents folder are not touched here: they belong to the whole fixture,
    // and a restart has to find what the run before it saved.
    EnvironmentController::reset();
    CommandDispatch::shared().clearCommandRegistry();
    CommandDispatch::shared().clearQueues();
    CommandDispatch::shared().startProcessing();
    NotificationServer::instance().clearAllNotifications();
    engine::RemoteSettings::clear();
    engine::Screen::reset();
    engine::Input::reset();
    TutorialProgress::destroyInstance();
    PlatformSpecificCloudSave::destroyInstance();
    DeviceInfo::resetShared();
    LocalizationController::forgetUnfoundKeys();
    SpecialOfferController::lastOfferShown.reset();
}

} // namespace

const std::vector<std::string>& stillMissingHooks();

// State that start() and stop() replace with each run (renderer, grabber, drawn) beside state that
// lasts as long as the fixture (the time server, its lead, the log token).
struct RealScenes::Impl {
    NtpResponder ntp;
    // Added to the served time by moveClock(), so the lead survives later clock moves.
    int64_t networkAheadMillis = 0;
    std::unique_ptr<engine::headless::SoftwareRenderer> renderer;
    // Small copies of the screen, as the runners keep them for the autotest capture.
    std::unique_ptr<engine::headless::SmallFrameGrabber> grabber;
    int logToken = 0;
    bool ownsDocuments = false;
    // Whether the screen holds the last frame. Frames are laid out every step but drawn only
    // when a test looks at one: drawing is nearly all of a step's time under the sanitizers,
    // and a test looks at a few frames of thousands.
    bool drawn = false;

    // The render hook calls this during an engine step. The screen area is set before the canvases
    // are updated, so that they are laid out for the area the game really gets.
    void layOutFrame() {
        renderer->setScreenArea(engine::Screen::fitInto(renderer->screenSize()));
        engine::Canvas::forceUpdateCanvases();
        drawn = false;
        // The debug overlay's lines are asked for as the frame is drawn; they are the frame's too.
        if (engine::Gizmos::overlayEnabled()) engine::Gizmos::collect();
        // A capture the game asked for is drawn at once, as the full pipeline would.
        engine::ScreenCapture::frameRendered(*renderer);
    }
    // Looking at the same frame twice draws it once. After that, a change made without a step
    // stays out of the picture, because only layOutFrame() or a new start marks it stale.
    void drawIfStale() {
        if (drawn || !renderer) return;
        engine::Canvas::forceUpdateCanvases();
        engine::RenderPipeline::redrawFrame(*renderer);
        drawn = true;
    }
};

RealScenes::RealScenes() : RealScenes(Options{}) {}

RealScenes::RealScenes(Options options) : options_(std::move(options)), impl_(std::make_unique<Impl>()) {
    documentsDir_ = options_.documentsDir;
    if (documentsDir_.empty()) {
        documentsDir_ = freshTempDir();
        impl_->ownsDocuments = true;
    }
    engine::Paths::setDocumentsDir(documentsDir_);
    // Installed here and not in start(), so the values kept in memory carry over a restart.
    engine::PlayerPrefs::setStore(std::make_unique<engine::MemoryPrefsStore>());
    // The device's language, instead of the machine's locale.
    const Language language = languageFromName(options_.language);
    LocalizationController::setDeviceLanguageSource([language] { return language; });
    // Network time from our own server on 127.0.0.1; the build's public servers are never asked.
    // The game's day is the build's, so the server's times are believed.
    builddate::setDayForTesting(options_.deviceUtcMillis / 1000 - 86400);
    // With the default options the build day above is 1772366400 - 86400 = 1772280000 seconds, one
    // day before the time served here.
    impl_->ntp.setTime(options_.deviceUtcMillis);
    std::vector<std::string> arguments{"snorvy",
                                       "-CloudTimeNTPServer1",
                                       impl_->ntp.address(),
                                       "-CloudTimeNTPServer2",
                                       impl_->ntp.address(),
                                       "-CloudTimeNTPServer3",
                                       impl_->ntp.address()};
    arguments.insert(arguments.end(), options_.buildFlags.begin(), options_.buildFlags.end());
    BuildTimeConfig::setProcessArguments(arguments);

    engine::Log::setStderrEnabled(false);
    // log_ and claimed_ run in parallel: index i is the same line in both, so whatever adds or
    // drops a line must change both. The listener captures this object and therefore has to be
    // removed before it is destroyed.
    impl_->logToken =
        engine::Log::addListener([this](std::string_view message, std::string_view, engine::LogType type) {
            log_.push_back({type, std::string(message)});
            claimed_.push_back(false);
        });
    NotificationServer::instance().setPostWatcher([this](std::string_view name, const std::any& payload) {
        posts_.push_back({std::string(name), payload});
    });
}

RealScenes::~RealScenes() {
    // The run ends while the log listener and the post watcher are still attached, so what the
    // game logs and posts on leaving is recorded too. Only then are the process-wide services put
    // back, for the next test in this process.
    stop(Ending::Quit);
    NotificationServer::instance().setPostWatcher(nullptr);
    engine::Log::removeListener(impl_->logToken);
    engine::Log::setStderrEnabled(true);
    LocalizationController::setDeviceLanguageSource(nullptr);
    BuildTimeConfig::setProcessArguments({});
    DeviceClock::useSystemClock();
    builddate::setDayForTesting(0);
    engine::PlayerPrefs::setStore(nullptr);
    engine::Paths::setDocumentsDir("");
    // A folder named by the caller is kept, so another fixture can open it afterwards. The error
    // code form keeps a failed removal from throwing out of the destructor.
    if (impl_->ownsDocuments) {
        std::error_code ec;
        std::filesystem::remove_all(documentsDir_, ec);
    }
}

void RealScenes::start() {
    // Must come before the remote settings below, because the reset clears them.
    resetProcessStores();
    for (const auto& [key, value] : options_.remoteSettings)
        engine::RemoteSettings::set(key, value);
    // Seeded at every start, so a restart begins the same random sequence again.
    engine::Random::initState(options_.seed);
    // frames_ is not reset between runs, so a game restarted after 90 frames boots 1500 ms later
    // than the first time.
    DeviceClock::useManualClock(options_.deviceUtcMillis + static_cast<int64_t>(frames_ * 1000 / 60),
                                3'600'000);
    engine_ = std::make_unique<engine::Engine>();
    // Sounds load and play on the silent device, as in the game run without a window.
    if (options_.playSounds) engine::desktop::installDesktopAudio(false);
    impl_->renderer = engine::headless::makeSoftwareRenderer(options_.width, options_.height);
    // Without a renderer the game still runs, but no frame is laid out through the hook; frame()
    // and compareGolden() handle that case themselves.
    if (impl_->renderer) {
        engine::RenderSystem::install(*engine_, *impl_->renderer);
        // The hook holds a plain pointer to Impl, which stays valid because the engine is
        // destroyed first.
        engine_->setRenderHook([impl = impl_.get()] { impl->layOutFrame(); });
    }
    impl_->drawn = false;
    impl_->grabber = std::make_unique<engine::headless::SmallFrameGrabber>();
    impl_->grabber->install();
    GameSceneOptions sceneOptions;
    sceneOptions.logLevel = TDebug::LogLevel::All;
    // A link opens only the first run, as it does from the command line.
    if (frames_ == 0) sceneOptions.openedWithLink = options_.openedWithLink;
    startGame(*engine_, sceneOptions, true);
}

void RealScenes::stop(Ending ending) {
    // Makes a second stop harmless, and lets the destructor run for a game that was never started.
    if (!engine_) return;
    if (ending == Ending::Quit) engine_->sendApplicationQuit();
    // The render system is detached while both engine and renderer exist; then the engine goes
    // before the renderer that its hook draws with.
    engine::RenderSystem::uninstall(*engine_);
    engine_.reset();
    impl_->grabber.reset(); // its fonts go before the main renderer's
    impl_->renderer.reset();
    if (options_.playSounds) {
        // The next test in the process plays no sound unless it asks.
        engine::Audio::setClipLoader(nullptr);
        engine::Audio::clearClipCache();
    }
}

bool RealScenes::boot() {
    // After launch() the engine already exists, and the boot goes on from the frame it has
    // reached.
    if (!engine_) start();
    // 600 steps of 1/60 s give the boot ten seconds of game time.
    for (int i = 0; i < kBootFrameLimit; ++i) {
        step();
        auto* pause = engine::findObjectOfType<ApplicationPauseController>();
        // Both signs are needed: the controller has been told that the boot is complete, and the
        // loading panel is gone.
        if (pause && pause->appDidBoot() && !engine::findObjectOfType<BootLoadingPanel>(true)) {
            // One more frame, so whatever the end of the boot started has drawn.
            step();
            return true;
        }
    }
    return false;
}

bool RealScenes::restart(Ending ending) {
    // The log, the claims, the posts and the frame count are kept, so a test can check lines from
    // before the restart.
    stop(ending);
    return boot();
}

void RealScenes::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        ++frames_;
        // The clock is set before the engine steps, so game code in frame n reads the time of
        // frame n. Multiplying before dividing keeps rounding from adding up: frames 1, 2 and 3
        // give 16, 33 and 50 ms, and frame 60 gives exactly 1000.
        DeviceClock::useManualClock(options_.deviceUtcMillis + static_cast<int64_t>(frames_ * 1000 / 60),
                                    3'600'000 + static_cast<int64_t>(frames_ * 1000 / 60));
        engine_->step(1.0f / 60.0f);
    }
}

void RealScenes::moveClock(int64_t millis) {
    // Only the base time moves. The device clock takes it up at the next step or start, while the
    // time server is told at once. A day's move at frame 120 makes it serve the old base +
    // 86400000 + 2000 ms, plus any lead.
    options_.deviceUtcMillis += millis;
    impl_->ntp.setTime(options_.deviceUtcMillis + static_cast<int64_t>(frames_ * 1000 / 60) +
                       impl_->networkAheadMillis);
}

void RealScenes::setNetworkTimeAhead(int64_t millis) {
    impl_->networkAheadMillis = millis;
    // A move by zero sends the server its time again with the new lead and leaves the device clock
    // alone. The lead replaces the earlier one and is not added to it.
    moveClock(0);
}

void RealScenes::tap(float x, float y) {
    engine::Input::queueTouch(0, engine::TouchPhase::Began, {x, y});
    // Separates the two phases; without this step, press and release would be queued for the same
    // frame.
    step();
    engine::Input::queueTouch(0, engine::TouchPhase::Ended, {x, y});
    step();
}

engine::Vector2 RealScenes::screenCentreOf(const engine::RectTransform* rect) {
    return engine::RectTransformUtility::screenCenterOf(rect);
}

bool RealScenes::tapOn(const engine::GameObject* object) {
    const engine::RectTransform* rect = object ? object->getComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        ADD_FAILURE() << "tapOn: "
                      << (object ? object->name() + " has no rectangle" : std::string("no object"));
        return false;
    }
    tap(screenCentreOf(rect));
    // True means that the touch was sent, not that this object received it.
    return true;
}

bool RealScenes::press(std::string_view objectName) {
    engine::GameObject* object = find(objectName);
    if (object == nullptr) {
        ADD_FAILURE() << "press: no active object named " << objectName;
        return false;
    }
    return tapOn(object);
}

void RealScenes::pressKey(engine::KeyCode key) {
    engine::Input::queueKey(key, true);
    step();
    engine::Input::queueKey(key, false);
    step();
}

engine::GameObject* RealScenes::find(std::string_view objectName) const {
    // There is nothing to search before the first start, so the answer is simply null.
    if (!engine_) return nullptr;
    for (engine::GameObject* root : engine_->allRootObjects())
        if (engine::GameObject* found = findActive(root, objectName)) return found;
    return nullptr;
}

engine::PixelBuffer RealScenes::frame() const {
    impl_->drawIfStale();
    // Without a renderer the caller still gets a blank picture of the requested size.
    return impl_->renderer ? impl_->renderer->frame()
                           : engine::PixelBuffer(options_.width, options_.height, {});
}

GoldenResult RealScenes::compareGolden(const std::string& name) const {
    // Reported before frame() is called, since the blank picture would otherwise be compared, or
    // written as the golden in update mode.
    if (!impl_->renderer) return {false, "no software renderer: SDL could not make one"};
    // Only the folders are given, so the default tolerance and fraction of GoldenOptions apply.
    return compareWithGolden(frame(), name, {SNORVY_SCENE_GOLDEN_DIR, SNORVY_SCENE_GOLDEN_OUT});
}

bool RealScenes::logged(std::string_view part, std::optional<engine::LogType> type) const {
    // The text is matched as a case-sensitive part of the line; without a type, lines of every
    // type count.
    return std::any_of(log_.begin(), log_.end(), [&](const LogLine& line) {
        return (!type || line.type == *type) && line.message.find(part) != std::string::npos;
    });
}

int RealScenes::postCount(std::string_view name) const {
    return static_cast<int>(std::count_if(posts_.begin(), posts_.end(), [&](const Posted& p) {
        // Whole names are compared without regard to case, so "DidHide" and "didhide" count as
        // one. The size test comes first because std::equal reads as many characters from the
        // second name as the first one has.
        return p.name.size() == name.size() &&
               std::equal(p.name.begin(), p.name.end(), name.begin(),
                          [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    }));
}

void RealScenes::clearRecords() {
    // Unclaimed errors stay failures, also after a clear.
    std::vector<LogLine> keep;
    for (size_t i = 0; i < log_.size(); ++i)
        if (log_[i].type == engine::LogType::Error && !claimed_[i]) keep.push_back(log_[i]);
    log_ = std::move(keep);
    // Only unclaimed lines were kept, so a fresh row of false values matches them and restores the
    // pairing by index.
    claimed_.assign(log_.size(), false);
    posts_.clear();
}

// Claims cover lines logged so far; the same error logged later needs another claim. A line is
// counted once, so repeating the call with no new lines returns 0.
int RealScenes::claimErrorLines(std::string_view part) {
    int n = 0;
    for (size_t i = 0; i < log_.size(); ++i)
        if (log_[i].type == engine::LogType::Error && !claimed_[i] &&
            log_[i].message.find(part) != std::string::npos) {
            claimed_[i] = true;
            ++n;
        }
    return n;
}

std::vector<std::string> RealScenes::unclaimedErrorLines() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < log_.size(); ++i)
        if (log_[i].type == engine::LogType::Error && !claimed_[i]) out.push_back(log_[i].message);
    return out;
}

// The missing hooks minus the listed ones; staleListedHooks() takes the same difference the other
// way round. A boot with an accurate list leaves both empty.
std::vector<std::string> RealScenes::unexpectedMissingHooks() {
    const std::vector<std::string>& listed = stillMissingHooks();
    std::vector<std::string> out;
    for (const std::string& name : HookRegistry::missing())
        if (std::find(listed.begin(), listed.end(), name) == listed.end()) out.push_back(name);
    return out;
}

std::vector<std::string> RealScenes::staleListedHooks() {
    const std::vector<std::string> missing = HookRegistry::missing();
    std::vector<std::string> out;
    // A listed name that the registry does not report as missing ends up here, whether its hook
    // was installed or no longer exists.
    for (const std::string& name : stillMissingHooks())
        if (std::find(missing.begin(), missing.end(), name) == missing.end()) out.push_back(name);
    return out;
}

std::string RealScenes::missingHookMessage(const std::string& name) {
    std::string wiring;
    for (const MissingHook& hook : HookRegistry::allWithWiring())
        if (hook.name == name) wiring = hook.wiringFile;
    // The message names the file to edit when the registry knows it, and the general folder
    // otherwise.
    return "hook not installed: " + name + " (install it in " +
           (wiring.empty() ? std::string("its layer's wiring file in game/boot/") : wiring) +
           ", or list it in tests/support/StillMissingHooks.cpp while its other side is not built)";
}

std::vector<std::string> RealScenes::hooksWithoutWiringFile() {
    std::vector<std::string> out;
    for (const MissingHook& hook : HookRegistry::allWithWiring()) {
        std::error_code ec;
        // The path is joined without a separator, so the source root has to end in one. With the
        // error code, a path that cannot be examined counts as no file instead of throwing.
        if (hook.wiringFile.empty() ||
            !std::filesystem::is_regular_file(std::string(SNORVY_SOURCE_ROOT) + hook.wiringFile, ec))
            out.push_back(hook.name + " -> " + (hook.wiringFile.empty() ? "(no layer)" : hook.wiringFile));
    }
    return out;
}

void RealSceneTest::TearDown() {
    // Reads the member and not game(), which would create a whole game for a test that never used
    // one.
    if (!game_) return;
    for (const std::string& line : game_->unclaimedErrorLines())
        ADD_FAILURE() << "error line: " << line;
    // The hooks are judged on a booted game only: before the boot, scene hooks do not exist yet.
    auto* pause =
        engine::Engine::current() ? engine::findObjectOfType<ApplicationPauseController>() : nullptr;
    if (pause && pause->appDidBoot()) {
        for (const std::string& name : RealScenes::unexpectedMissingHooks())
            ADD_FAILURE() << RealScenes::missingHookMessage(name);
        for (const std::string& name : RealScenes::staleListedHooks())
            ADD_FAILURE() << "hook listed as missing but installed (or gone): " << name
                          << " (remove it from tests/support/StillMissingHooks.cpp)";
    }
}

// Plays the first run only far enough to store the progress, then lets the restart load it as a
// real second launch would. The body is unlocked before it is made current, and `meanwhile` runs
// with both in place.
void RealSceneTest::bootAsReturningPlayer(std::string_view body, const std::function<void()>& meanwhile) {
    boot();
    for (TutorialStep done : {TutorialStep::CharacterSelect, TutorialStep::TargetDummy1,
                              TutorialStep::TargetDummy2, TutorialStep::TargetDummy3})
        TutorialProgress::CompleteTutorialStep(done);
    AvatarController::instance()->unlockAvatarBody(body, 1);
    AvatarController::setCurrentAvatarBody(body, true);
    if (meanwhile) meanwhile();
    // One second of game time for the game to act on these changes before the run ends.
    step(60);
    restart();
    // A further 1.5 seconds after the boot, so the caller begins on a screen that has had time to
    // settle.
    step(90);
}

} // namespace testsupport

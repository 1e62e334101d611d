#include "game/boot/GameBoot.h"

#include "engine/core/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/render/Screen.h"
#include "engine/desktop/DesktopRunner.h"
#include "engine/desktop/OpenALAudioDevice.h"
#include "engine/headless/HeadlessRunner.h"
#include "fx/boot/BootLoadingPanel.h"
#include "game/boot/LayerWiring.h"
#include "game/boot/LinkChannel.h"
#include "game/scenes/GameScenes.h"
#include "state/device/DeviceInfo.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// For the window's frame report: the screens showing (those on their way in included), asked
// every frame, so without the log line MenuController::currentUI writes when there is none yet.
std::string showingScreens() {
    std::string names;
    if (MenuController* menu = MenuController::instance())
        for (const auto& h : menu->panelHelpers)
            if (PanelHelper* helper = h.get())
                for (const auto& p : helper->myPanels)
                    if (PanelMover* panel = p.get();
                        panel && (panel->panelState == PanelMoverState::onscreen ||
                                  panel->panelState == PanelMoverState::movingOnscreen)) {
                        if (!names.empty()) names += '+';
                        names += panel->gameObject()->name();
                    }
    return names;
}

TDebug::LogLevel levelFromName(const std::string& name, TDebug::LogLevel fallback) {
    if (name == "all") return TDebug::LogLevel::All;
    if (name == "warnings") return TDebug::LogLevel::WarningAndAbove;
    if (name == "errors") return TDebug::LogLevel::ErrorOnly;
    if (name == "none") return TDebug::LogLevel::None;
    return fallback;
}

bool prepareFolders(const CommandLine& cl) {
    if (!cl.dataDir.empty()) engine::Paths::setDataDir(cl.dataDir);
    const std::string data = engine::Paths::dataDir();
    std::error_code ec;
    if (data.empty() || !std::filesystem::is_directory(data, ec)) {
        std::fprintf(stderr, "snorvy: the game's data folder is missing: %s\n",
                     data.empty() ? "(no data/ beside the program or in the source tree)" : data.c_str());
        return false;
    }
    if (!cl.documentsDir.empty()) engine::Paths::setDocumentsDir(cl.documentsDir);
    const std::string docs = engine::Paths::documentsDir();
    if (!engine::Paths::ensureDir(docs)) {
        std::fprintf(stderr, "snorvy: cannot create the documents folder: %s\n", docs.c_str());
        return false;
    }
    // With a documents folder of its own, a run keeps its preferences there too, so two runs
    // with different folders never share state.
    std::string prefsDir = cl.documentsDir.empty() ? engine::Paths::configDir() : docs;
    engine::Paths::ensureDir(prefsDir);
    engine::PlayerPrefs::setStore(std::make_unique<engine::JsonFilePrefsStore>(prefsDir + "/prefs.json"));
    return true;
}

} // namespace

void wireAllLayers() {
    wireFoundationHooks();
    wireStateHooks();
    wireUiHooks();
    wireFxHooks();
    wireGameplayHooks();
    wireProgressionHooks();
    wireServicesHooks();
}

void startGame(engine::Engine& engine, const GameSceneOptions& options, bool headless) {
    // The interface is laid out on a 9:16 screen and grows taller on narrower phones, down to
    // 9:21; a window of another shape shows the game in the largest such screen, with bars.
    engine::Screen::setShapeRange(9.0f / 21.0f, 9.0f / 16.0f);
    wireAllLayers();
    DeviceFacts facts = DeviceFacts::fromSystem();
    // Headless frames are drawn by SDL's software renderer.
    if (facts.graphicsDeviceName.empty()) facts.graphicsDeviceName = headless ? "software" : "SDL renderer";
    DeviceInfo::setDeviceFacts(facts);
    registerGameScenes(engine.scenes(), options);
    engine.scenes().loadScene(kFirstScene);
}

int runGame(const CommandLine& cl) {
    // The level holds from the first line on: lines written before the first scene sets it follow
    // it too.
    GameSceneOptions defaults;
    TDebug::SetLogLevel(levelFromName(cl.logLevel, defaults.logLevel));
    if (!prepareFolders(cl)) return 1;
    // Two copies on one documents folder would write the same save ring.
    engine::FolderLock lock(engine::Paths::documentsDir());
    if (!lock.held() && lock.heldByAnother()) {
        // A link opened while the game runs belongs to the running copy.
        std::string handover;
        if (!cl.link.empty()) {
            const linkchannel::SendResult sent =
                linkchannel::sendLink(engine::Paths::documentsDir(), cl.link, 3000, handover);
            if (sent == linkchannel::SendResult::sent) {
                if (cl.logLevel != "none")
                    std::printf("snorvy: the link went to the copy of the game already running\n");
                return 0;
            }
        }
        std::fprintf(stderr, "snorvy: another copy of the game is using the documents folder %s (%s)\n",
                     engine::Paths::documentsDir().c_str(), lock.failure().c_str());
        if (!handover.empty())
            std::fprintf(stderr, "snorvy: the link could not be handed over: %s\n", handover.c_str());
        return 3;
    }
    // A folder the game can't write to (a read-only mount, no permission) would lose every save
    // of the session: better to say so now than to let the player play for nothing.
    if (!lock.held()) {
        std::fprintf(stderr,
                     "snorvy: the game cannot write to its documents folder %s, where it keeps the saves "
                     "(%s); make the folder writable or choose another with --documents-dir\n",
                     engine::Paths::documentsDir().c_str(), lock.failure().c_str());
        return 3;
    }
    // Links opened while this copy runs come through here; without it they would only be lost.
    std::string inboxFailure;
    std::unique_ptr<linkchannel::Inbox> inbox =
        linkchannel::Inbox::open(engine::Paths::documentsDir(), inboxFailure);
    if (inbox)
        linkchannel::Inbox::setActive(inbox.get());
    else
        engine::Log::warning("[snorvy] Links opened while the game runs will not reach it: " + inboxFailure);
    const bool headless =
        cl.headless || cl.frames >= 0 || !cl.captureDir.empty() || !engine::desktop::displayAvailable();
    if (!cl.headless && headless && cl.frames < 0 && cl.captureDir.empty())
        engine::Log::info("[snorvy] No display found: running headless (Ctrl+C to stop)");
    // Headless runs play sound on the null device, so timings stay the same without a sound card.
    engine::desktop::installDesktopAudio(!headless);

    int code;
    {
        engine::Engine engine;
        GameSceneOptions sceneOptions;
        sceneOptions.logLevel = levelFromName(cl.logLevel, sceneOptions.logLevel);
        sceneOptions.openedWithLink = cl.link;
        startGame(engine, sceneOptions, headless);

        if (headless) {
            engine::headless::RunOptions run;
            run.frames = cl.frames;
            run.fullSpeed = cl.fullSpeed;
            run.captureDir = cl.captureDir;
            run.captureEvery = cl.captureEvery;
            code = engine::headless::run(engine, run);
        } else {
            engine::desktop::WindowOptions window;
            window.screenName = showingScreens;
            window.stillStarting = [] { return engine::findObjectOfType<BootLoadingPanel>(true) != nullptr; };
            code = engine::desktop::run(engine, window);
        }
        engine::PlayerPrefs::save();
    }
    // After the engine: its sources let go of the device first.
    engine::Audio::shutdown();
    return code;
}

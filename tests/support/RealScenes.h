#pragma once
// The game's real scenes in a test: ControlScene, MainScene and UIScene built by game/'s own
// builders and wired by the same startGame() as main(), drawn headless into a 540 x 960 frame
// (or one of the size the options give).
//
//   #include "tests/support/RealScenes.h"
//
//   TEST_F(RealSceneTest, TheMessagePopupClosesOnOk) {
//       boot();                                  // to the end of the boot (fails the test if it never ends)
//       MessagePopup::show("some_key");          // or reach the screen as a player would
//       step(30);
//       expectGolden("message_popup_en");        // tests/game/golden/message_popup_en.png
//       press("OkButton");                       // a touch at the button's centre, through Input
//       step(30);
//       EXPECT_TRUE(notified(kPopupDidHide));    // a bus message, by the name its layer declares
//   }
//
// Each test gets a fresh documents folder, in-memory preferences, a fixed random seed, a manual
// device clock at a fixed date (moved on 1/60 s per frame), English as the device's language
// (options.language changes it) and a local NTP server, so nothing goes to the network.
//
// A test fails on any error line it did not claim with expectErrorLine(), and when the boot ends
// with a hook that game/ did not install. Hooks whose other side is not built yet are listed in
// tests/support/StillMissingHooks.cpp; remove a name there once you install its hook (the test
// also fails on a listed hook that is installed, so the list cannot go stale).
//
// Every frame is laid out, but the screen is drawn only when a test looks at it (a golden, frame()),
// from the state the last step left; drawing is most of a step's time under the sanitizers.
//
// Goldens: expectGolden(name) compares the current frame with tests/game/golden/<name>.png; on a
// mismatch the frame and a difference picture go to the build folder (the message names them).
// SNORVY_UPDATE_GOLDENS=1 rewrites the goldens; look at every one you write.
//
// Screen points are pixels from the bottom-left corner, as the engine has them; a PNG row r is
// screen y = 959 - r. A frame of another shape than the game's (options.width and height) has
// bars round the game's screen: taps and screen points are in the game's screen, as the window
// hands them on.

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Vector.h"
#include "engine/core/render/PixelBuffer.h"
#include "tests/support/GoldenFrame.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class RectTransform;
} // namespace engine

namespace testsupport {

class NtpResponder;

// The hooks that game/ cannot install yet (their other side is not built); see the .cpp.
const std::vector<std::string>& stillMissingHooks();

class RealScenes {
public:
    struct Options {
        // Empty: a fresh temporary folder, removed afterwards.
        std::string documentsDir;
        uint32_t seed = 42;
        // The device's language, by name ("English", "Arabic", "French").
        std::string language = "English";
        // 2026-03-01 12:00:00 UTC.
        int64_t deviceUtcMillis = 1772366400000;
        // Build-time flags as on the command line, e.g. {"-showDebugButtons", "yes"}.
        std::vector<std::string> buildFlags;
        // A link the game is opened with, as `snorvy "snorvy://redeem?code=..."` (first run only).
        std::string openedWithLink;
        // Remote settings the run starts with (key, value), as a settings file gives them: they
        // are merged after the configuration's first slice, so they win over its values.
        std::vector<std::pair<std::string, std::string>> remoteSettings;
        // Sounds load their clips and play on the silent device, as in the game without a
        // window. Off by default: playing a sound draws random numbers, so it changes the run.
        bool playSounds = false;
        static constexpr int kWidth = 540;
        static constexpr int kHeight = 960;
        // The frame (the window) drawn into: another shape shows how the game fits it.
        int width = kWidth;
        int height = kHeight;
    };

    struct LogLine {
        engine::LogType type;
        std::string message;
    };
    struct Posted {
        std::string name;
        std::any payload;
    };

    RealScenes();
    explicit RealScenes(Options options);
    ~RealScenes();
    RealScenes(const RealScenes&) = delete;
    RealScenes& operator=(const RealScenes&) = delete;

    // Builds the scenes and steps until the boot has ended (the overlay gone, the pause
    // controller told the boot is complete); false after 600 frames. Checks the hooks.
    bool boot();
    // Builds the scenes and loads the first one, without stepping (what boot() starts with), for
    // tests that follow the boot frame by frame.
    void launch() {
        if (!engine_) start();
    }
    // Ends this run and boots again on the same documents folder and preferences. A quit runs the
    // leaving step (as closing the window does); a kill just drops everything, as a killed
    // process would (destructors aside).
    enum class Ending { Quit, Kill };
    bool restart(Ending ending = Ending::Quit);

    void step(int frames = 1);
    // Moves the device clock and the network time together by that much (a day away, a clock set
    // back), as if that time had passed between two frames; a restart then boots at the new time.
    void moveClock(int64_t millis);
    // The network time runs this far ahead of the device from now on (a server gone wrong);
    // asked again at the next boot.
    void setNetworkTimeAhead(int64_t millis);
    // A touch at the screen point: down on one frame, up on the next (two frames).
    void tap(float x, float y);
    void tap(engine::Vector2 point) { tap(point.x, point.y); }
    // A tap at the centre of the object's rectangle; whatever is in front there takes it.
    bool tapOn(const engine::GameObject* object);
    // A tap on the active object of that name; false (and a test failure) when there is none.
    bool press(std::string_view objectName);
    // A key down on one frame and up on the next.
    void pressKey(engine::KeyCode key);

    // The active object of that name, searched through every loaded scene; nullptr when none.
    engine::GameObject* find(std::string_view objectName) const;
    static engine::Vector2 screenCentreOf(const engine::RectTransform* rect);

    engine::Engine& engine() { return *engine_; }
    const std::string& documentsDir() const { return documentsDir_; }
    engine::PixelBuffer frame() const;
    GoldenResult compareGolden(const std::string& name) const;

    // Every log line and bus post since the fixture began (across restarts).
    const std::vector<LogLine>& logLines() const { return log_; }
    const std::vector<Posted>& posts() const { return posts_; }
    bool logged(std::string_view part, std::optional<engine::LogType> type = std::nullopt) const;
    int postCount(std::string_view name) const;
    void clearRecords();

    // Claims the error lines containing the text, so they fail nothing; the number claimed.
    int claimErrorLines(std::string_view part);
    // Error lines not claimed so far.
    std::vector<std::string> unclaimedErrorLines() const;
    // Hooks still missing beyond the list, and listed hooks that are not missing any more.
    static std::vector<std::string> unexpectedMissingHooks();
    static std::vector<std::string> staleListedHooks();

private:
    struct Impl;
    void start();
    void stop(Ending ending);

    Options options_;
    std::string documentsDir_;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<LogLine> log_;
    std::vector<bool> claimed_;
    std::vector<Posted> posts_;
    uint64_t frames_ = 0;
};

// A gtest fixture around RealScenes; see the top of this file. The game is made on first use, so
// an override of options() takes effect.
class RealSceneTest : public ::testing::Test {
protected:
    // Override to change the options (the language of a golden frame, a documents folder).
    virtual RealScenes::Options options() const { return {}; }

    void TearDown() override;

    RealScenes& game() {
        if (!game_) game_ = std::make_unique<RealScenes>(options());
        return *game_;
    }
    void boot() { ASSERT_TRUE(game().boot()) << "the boot never ended"; }
    void restart(RealScenes::Ending ending = RealScenes::Ending::Quit) {
        ASSERT_TRUE(game().restart(ending)) << "the boot never ended after the restart";
    }
    // Boots as a player past the training who chose `body`, back on the title screen: the
    // training done, `meanwhile` run, then a restart. Check with ASSERT_NO_FATAL_FAILURE.
    void bootAsReturningPlayer(std::string_view body = "hero_ranger_1",
                               const std::function<void()>& meanwhile = {});
    void step(int frames = 1) { game().step(frames); }
    void tap(float x, float y) { game().tap(x, y); }
    bool tapOn(const engine::GameObject* object) { return game().tapOn(object); }
    bool press(std::string_view objectName) { return game().press(objectName); }
    engine::GameObject* find(std::string_view objectName) { return game().find(objectName); }
    bool notified(std::string_view name) { return game().postCount(name) > 0; }
    void expectErrorLine(std::string_view part) {
        EXPECT_GT(game().claimErrorLines(part), 0) << "no error line containing \"" << part << "\"";
    }
    void expectGolden(const std::string& name) {
        GoldenResult result = game().compareGolden(name);
        EXPECT_TRUE(result.ok) << result.message;
    }

private:
    std::unique_ptr<RealScenes> game_;
};

} // namespace testsupport

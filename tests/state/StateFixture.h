#pragma once
// A fresh engine per test with its own documents folder, in-memory preferences, a manual device
// clock, the log at level All and recorded, and every process-wide store of the state layer
// emptied.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "state/save/PersistentStorage.h"
#include "state/save/SaveWorker.h"
#include "state/store/GameStateController.h"
#include "state/time/BuildDate.h"
#include "state/time/CloudTime.h"
#include "state/time/DeviceClock.h"
#include "state/tutorial/TutorialProgress.h"
#include "tests/engine/LogRecorder.h"
#include "tests/engine/TempDir.h"
#include "tests/foundation/FoundationFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace statetest {

// 2026-03-01 12:00:00 UTC, and a system that has been up for an hour.
constexpr int64_t kDeviceNow = 1772366400000;
constexpr int64_t kUptime = 3'600'000;

class StateTest : public ::testing::Test {
protected:
    StateTest() {
        foundationtest::resetFoundationStores();
        TDebug::SetLogFormat(TDebug::LogFormat::Standard);
        TDebug::SetLogLevel(TDebug::LogLevel::All);
        engine::Paths::setDocumentsDir(documents.path());
        engine::PlayerPrefs::setStore(nullptr);
        engine::Random::initState(1234);
        DeviceClock::useManualClock(kDeviceNow, kUptime);
        // Made the day before the tests' day, so network times near it are believable.
        builddate::setDayForTesting(kDeviceNow / 1000 - 86400);
        PersistentStorage::setOnlineProbe([this] { return online; });
        TutorialProgress::destroyInstance();
        TutorialProgressHooks::current().reportStep = nullptr;
        GameStateController::setClock(nullptr);
        CloudTime::CloudTimeHasUpdatedDelegate = [] {};
    }
    ~StateTest() override {
        TutorialProgress::destroyInstance();
        TutorialProgressHooks::current().reportStep = nullptr;
        PersistentStorage::setOnlineProbe(nullptr);
        DeviceClock::useSystemClock();
        builddate::setDayForTesting(0);
        engine::Paths::setDocumentsDir("");
        foundationtest::resetFoundationStores();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(1 / 60.f);
    }
    // Steps frames until the condition holds, for work that finishes on another thread; gives up
    // after the real-time bound.
    bool stepUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds bound = std::chrono::seconds(3)) {
        auto until = std::chrono::steady_clock::now() + bound;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A controller in the scene, booted; the engine has stepped once so the game counts as running.
    GameStateController* bootController() {
        if (engine.clock().frameCount == 0) step();
        auto* controller = engine::GameObject::create("GameState")->addComponent<GameStateController>();
        bool done = false;
        controller->bootstrap([&done] { done = true; });
        step();
        EXPECT_TRUE(done);
        return controller;
    }

    std::string stem() const { return documents.file("core.dmp"); }
    // The ring's files as they are once the save worker has written what it was given.
    std::string ringFile(int index, bool onlineName = false) const {
        SaveWorker::shared().waitIdle();
        return PersistentStorage::ringFileName(stem(), index, onlineName);
    }
    static bool exists(const std::string& path) {
        SaveWorker::shared().waitIdle();
        return std::filesystem::exists(path);
    }
    int ringFileCount() const {
        return static_cast<int>(PersistentStorage::ringFilesNewestFirst(stem()).size());
    }

    bool loggedError(const std::string& part) const { return log.contains(engine::LogType::Error, part); }
    bool loggedWarning(const std::string& part) const { return log.contains(engine::LogType::Warning, part); }
    int linesContaining(const std::string& part) const {
        int n = 0;
        for (const auto& line : log.lines)
            n += line.message.find(part) != std::string::npos;
        return n;
    }

    enginetest::TempDir documents;
    engine::Engine engine;
    enginetest::LogRecorder log;
    bool online = false;
};

} // namespace statetest

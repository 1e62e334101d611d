/*
 * Brackets each foundation test with the same reset: once after the engine and the recorder are
 * built, once before they are torn down. Dispatcher, environment, notification and remote setting
 * state outlive an engine, so without the second pass a later test outside this fixture would
 * inherit them. Derived fixtures do their own setup in their constructors, which run after the
 * stores are cleared.
 */
#pragma once
// A fresh engine per test, every process-wide store of the foundation emptied, the log at level
// All and recorded.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RemoteSettings.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/script/CommandDispatch.h"
#include "tests/engine/LogRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace foundationtest {

inline void resetFoundationStores() {
    EnvironmentController::reset();
    CommandDispatch::shared().clearCommandRegistry();
    CommandDispatch::shared().clearQueues();
    // A test may have stopped the dispatcher or lowered its line limit; both settings would
    // otherwise carry over.
    CommandDispatch::shared().startProcessing();
    CommandDispatch::shared().setMaxLinesPerRun(CommandDispatch::kMaxLinesPerRun);
    NotificationServer::instance().clearAllNotifications();
    engine::RemoteSettings::clear();
}

class FoundationTest : public ::testing::Test {
protected:
    FoundationTest() {
        resetFoundationStores();
        TDebug::SetLogFormat(TDebug::LogFormat::Standard);
        TDebug::SetLogLevel(TDebug::LogLevel::All);
    }
    // Members are destroyed after this body, so the engine still exists while the stores are
    // cleared.
    ~FoundationTest() override { resetFoundationStores(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(1 / 60.f);
    }
    bool logged(engine::LogType type, const std::string& part) const { return log.contains(type, part); }
    bool loggedError(const std::string& part) const { return log.contains(engine::LogType::Error, part); }
    int errorCount() const { return log.count(engine::LogType::Error); }

    engine::Engine engine;
    enginetest::LogRecorder log;
};

} // namespace foundationtest

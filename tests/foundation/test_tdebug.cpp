#include "../engine/LogRecorder.h"
#include "engine/core/Engine.h"
#include "foundation/log/TDebug.h"

#include <gtest/gtest.h>

using engine::LogType;

namespace {

class TDebugTest : public ::testing::Test {
protected:
    enginetest::LogRecorder rec;
    void TearDown() override {
        TDebug::SetLogLevel(TDebug::LogLevel::None);
        TDebug::SetLogFormat(TDebug::LogFormat::Standard);
    }
};

TEST_F(TDebugTest, NothingIsLoggedBeforeALevelIsSet) {
    TDebug::SetLogLevel(TDebug::LogLevel::None);
    TDebug::LogError("[T] error");
    TDebug::Log("[T] info");
    EXPECT_TRUE(rec.lines.empty());
}

TEST_F(TDebugTest, EachLevelBindsItsSinks) {
    struct Case {
        TDebug::LogLevel level;
        int info, warnings, errors;
    };
    for (const Case& c :
         {Case{TDebug::LogLevel::All, 2, 1, 1}, Case{TDebug::LogLevel::WarningAndAbove, 0, 1, 1},
          Case{TDebug::LogLevel::ErrorOnly, 0, 0, 1}, Case{TDebug::LogLevel::None, 0, 0, 0}}) {
        rec.lines.clear();
        TDebug::SetLogLevel(c.level);
        TDebug::Log("[T] a");
        TDebug::LogGreen("[T] b");
        TDebug::LogWarning("[T] c");
        TDebug::LogError("[T] d");
        EXPECT_EQ(rec.count(LogType::Info), c.info);
        EXPECT_EQ(rec.count(LogType::Warning), c.warnings);
        EXPECT_EQ(rec.count(LogType::Error), c.errors);
    }
}

TEST_F(TDebugTest, ColouredTimestampedLineKeepsTheTimestampInsideTheTag) {
    engine::Engine engine;
    for (int i = 0; i < 30; ++i)
        engine.step(1.0f / 60.0f);
    TDebug::SetLogLevel(TDebug::LogLevel::All);
    TDebug::SetLogFormat(TDebug::LogFormat::Timestamped);
    TDebug::LogRed("[T] hello");
    ASSERT_EQ(rec.lines.size(), 1u);
    EXPECT_EQ(rec.lines[0].message, "<color=#ff4747>[0.5] [T] hello</color>");
}

TEST_F(TDebugTest, ColorToHexDropsAlphaInUpperCase) {
    EXPECT_EQ(TDebug::ColorToHex(engine::Color32(engine::Color{1, 0, 0, 1})), "FF0000");
    EXPECT_EQ(TDebug::ColorToHex(engine::Color32(10, 171, 255, 0)), "0AABFF");
}

TEST_F(TDebugTest, ALaterNoneSilencesEverything) {
    TDebug::SetLogLevel(TDebug::LogLevel::All);
    TDebug::SetLogLevel(TDebug::LogLevel::None);
    TDebug::LogError("[T] x");
    TDebug::LogBlue("[T] y");
    EXPECT_TRUE(rec.lines.empty());
}

} // namespace

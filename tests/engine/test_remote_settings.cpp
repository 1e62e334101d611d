/*
 * Checks how a JSON file becomes a flat, ordered list of text settings, and what remains after a
 * failed load. The settings are static and outlive a test, so the fixture clears them on both
 * sides of each one. Tests write a file into the fixture's temporary directory, load it, then
 * query the settings and the recorded log messages.
 */
#include "engine/core/RemoteSettings.h"

#include "LogRecorder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::LogType;
using engine::RemoteSettings;
using enginetest::LogRecorder;
using enginetest::TempDir;

namespace {

class RemoteSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { RemoteSettings::clear(); }
    void TearDown() override { RemoteSettings::clear(); }

    std::string writeSettings(const std::string& text) {
        std::string path = tmp.file("remote.json");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is returned. Each call overwrites the previous file.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    TempDir tmp;
};

} // namespace

TEST_F(RemoteSettingsTest, NoneByDefault) {
    EXPECT_TRUE(RemoteSettings::keys().empty());
    EXPECT_FALSE(RemoteSettings::hasKey("anything"));
    EXPECT_EQ(RemoteSettings::getString("anything", "fallback"), "fallback");
}

TEST_F(RemoteSettingsTest, ScalarsBecomeTextInFileOrder) {
    LogRecorder log;
    ASSERT_TRUE(RemoteSettings::loadFromFile(writeSettings(R"({
        "zeta_key": "text value",
        "count": 42,
        "negative": -7,
        "ratio": 0.25,
        "enabled": true,
        "disabled": false,
        "nothing": null,
        "nested": {"a": 1},
        "list": [1, 2],
        "alpha": ""
    })")));
    // The order is that of the file, not alphabetical: zeta_key comes first and alpha last. The
    // object and the array are left out.
    EXPECT_EQ(RemoteSettings::keys(), (std::vector<std::string>{"zeta_key", "count", "negative", "ratio",
                                                                "enabled", "disabled", "nothing", "alpha"}));
    EXPECT_EQ(RemoteSettings::getString("zeta_key"), "text value");
    EXPECT_EQ(RemoteSettings::getString("count"), "42");
    EXPECT_EQ(RemoteSettings::getString("negative"), "-7");
    EXPECT_EQ(RemoteSettings::getString("ratio"), "0.25");
    EXPECT_EQ(RemoteSettings::getString("enabled"), "true");
    EXPECT_EQ(RemoteSettings::getString("disabled"), "false");
    // A null still makes the key present, so the fallback is not used.
    EXPECT_EQ(RemoteSettings::getString("nothing", "x"), "");
    EXPECT_FALSE(RemoteSettings::hasKey("nested"));
    // One warning each for nested and list; skipping them does not make the load fail.
    EXPECT_EQ(log.count(LogType::Warning), 2);
    EXPECT_EQ(log.count(LogType::Error), 0);
}

TEST_F(RemoteSettingsTest, BadFilesLogAnErrorAndLeaveNoSettings) {
    // The array and the quoted string are well-formed JSON, but the root has to be an object. Text
    // after a complete object is also refused.
    const char* badTexts[] = {"{\"a\": 1", "[\"a\", 1]", "\"just text\"", "", "{\"a\": 1} trailing"};
    for (const char* text : badTexts) {
        // Seeded on each pass so that a count of 0 shows the failed load dropped the earlier
        // settings, not that there were none.
        RemoteSettings::set("stale", "from before");
        LogRecorder log;
        EXPECT_FALSE(RemoteSettings::loadFromFile(writeSettings(text))) << text;
        EXPECT_EQ(log.count(LogType::Error), 1) << text;
        EXPECT_EQ(RemoteSettings::count(), 0) << text;
    }

    RemoteSettings::set("stale", "from before");
    LogRecorder log;
    EXPECT_FALSE(RemoteSettings::loadFromFile(tmp.file("does-not-exist.json")));
    EXPECT_TRUE(log.contains(LogType::Error, "does-not-exist.json"));
    EXPECT_EQ(RemoteSettings::count(), 0);
}

TEST_F(RemoteSettingsTest, SetReplacesInPlaceAndClearEmpties) {
    RemoteSettings::set("b", "1");
    RemoteSettings::set("a", "2");
    RemoteSettings::set("b", "3");
    // Setting b again keeps its first position; removing and appending it would give a, b.
    EXPECT_EQ(RemoteSettings::keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(RemoteSettings::getString("b"), "3");
    RemoteSettings::clear();
    EXPECT_EQ(RemoteSettings::count(), 0);
    EXPECT_FALSE(RemoteSettings::hasKey("b"));
}

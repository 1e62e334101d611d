/*
 * Runs the analytics services that write JSON lines against a temporary folder and reads the files
 * back. A call only queues its line; frames of the engine, a flush or the end of the service put
 * it on disk, so the tests step or flush before they read. They cover the shape of a line, the
 * events that are refused, the hiding of the user id, broken text, a file that cannot be written
 * and Facebook's delayed initialisation.
 */
#include "engine/core/Engine.h"
#include "platform/analytics/JsonLinesEngineAnalytics.h"
#include "platform/analytics/JsonLinesFacebookAppEvents.h"
#include "tests/engine/LogRecorder.h"
#include "tests/engine/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using platform::AnalyticsParameters;
using platform::AnalyticsResult;

namespace {

class AnalyticsSandboxTest : public ::testing::Test {
protected:
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(1 / 60.f);
    }
    // Reads a file back as one JSON value per line. A file that does not exist gives an empty
    // vector, because the first getline fails; a line that is not JSON makes parse throw, which
    // fails the test.
    std::vector<nlohmann::json> linesOf(const std::string& name) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(folder.file(name));
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }

    // Members are destroyed in reverse order, so the log recorder and the folder go before the
    // engine does.
    engine::Engine engine;
    enginetest::TempDir folder;
    enginetest::LogRecorder log;
};

} // namespace

TEST_F(AnalyticsSandboxTest, EngineEventsAreWrittenOnALaterFrameAsOneLineEach) {
    platform::JsonLinesEngineAnalytics service(folder.file("engine.jsonl"));
    const AnalyticsParameters parameters{
        {"Level", int32_t{7}}, {"Source", std::string("shop")}, {"Missing", std::monostate{}}};
    EXPECT_EQ(service.customEvent("EVENT_ONE", parameters), AnalyticsResult::Ok);
    EXPECT_EQ(service.customEvent("EVENT_TWO", {}), AnalyticsResult::Ok);
    EXPECT_FALSE(std::filesystem::exists(folder.file("engine.jsonl"))) << "the call never touches the disk";
    step(2);
    const auto lines = linesOf("engine.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["call"], "customEvent");
    EXPECT_EQ(lines[0]["event"], "EVENT_ONE");
    EXPECT_EQ(lines[0]["parameters"],
              (nlohmann::json{{"Level", 7}, {"Source", "shop"}, {"Missing", nullptr}}));
    EXPECT_TRUE(lines[0]["utcMillis"].is_number_integer());
    EXPECT_EQ(lines[1]["event"], "EVENT_TWO");
}

TEST_F(AnalyticsSandboxTest, TheEngineSandboxRefusesWhatTheServiceWould) {
    platform::JsonLinesEngineAnalytics service(folder.file("engine.jsonl"));
    AnalyticsParameters tooMany;
    // The bound is inclusive on purpose: the map ends up with maxParameters + 1 entries, the
    // smallest number that is too many.
    for (size_t i = 0; i <= platform::JsonLinesEngineAnalytics::maxParameters; ++i)
        tooMany["P" + std::to_string(i)] = int32_t{1};
    struct Case {
        std::string name;
        AnalyticsParameters parameters;
        AnalyticsResult expected;
    };
    // Each row breaks one rule alone: a name that begins with the reserved prefix, an empty name,
    // and too many parameters under a good name.
    const std::vector<Case> cases{
        {std::string(platform::EngineAnalyticsService::reservedPrefix) + "x",
         {},
         AnalyticsResult::InvalidData},
        {"", {}, AnalyticsResult::InvalidData},
        {"EVENT_MANY", tooMany, AnalyticsResult::TooManyItems},
    };
    for (const Case& c : cases)
        EXPECT_EQ(service.customEvent(c.name, c.parameters), c.expected) << c.name;
    // Without the flush an empty file would prove little, since an accepted line would also still
    // be waiting for its frame.
    service.flush();
    EXPECT_TRUE(linesOf("engine.jsonl").empty());
}

TEST_F(AnalyticsSandboxTest, TheUserIdIsWrittenOnlyAsItsDigest) {
    platform::JsonLinesEngineAnalytics service(folder.file("engine.jsonl"));
    service.setUserId("player-secret-1");
    service.flush();
    std::ifstream in(folder.file("engine.jsonl"));
    // The whole file is searched as raw text, so the id would be found under whatever key it was
    // written.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("player-secret-1"), std::string::npos);
    const auto lines = linesOf("engine.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // A SHA-256 digest has 32 bytes, which makes 64 characters in hexadecimal.
    EXPECT_EQ(lines[0]["userIdSha256"].get<std::string>().size(), 64u);
}

TEST_F(AnalyticsSandboxTest, BrokenTextIsWrittenWithReplacementsAndPendingLinesSurviveTheObject) {
    {
        // No frame runs inside this scope, so the line can reach the file only as the service is
        // destroyed.
        platform::JsonLinesEngineAnalytics service(folder.file("engine.jsonl"));
        // The byte ff never occurs in UTF-8, and c3 opens a two-byte character that the string
        // ends before completing. Neither may make the JSON writer fail.
        EXPECT_EQ(service.customEvent("EVENT_\xff", {{"Name", std::string("a\xc3")}}), AnalyticsResult::Ok);
    }
    const auto lines = linesOf("engine.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // These three bytes are the UTF-8 form of U+FFFD, the replacement character, which stands
    // where the single bad byte was.
    EXPECT_EQ(lines[0]["event"], "EVENT_\xef\xbf\xbd");
    step(2); // the frame task of a file that has gone does nothing
}

TEST_F(AnalyticsSandboxTest, AnUnwritableFileIsReportedOnceAndDropsItsLines) {
    std::ofstream(folder.file("blocker")) << "a file, not a folder";
    // The parent of this path is a regular file, so opening it fails whatever rights the user
    // running the test has.
    platform::JsonLinesEngineAnalytics service(folder.file("blocker") + "/engine.jsonl");
    service.customEvent("EVENT_ONE", {});
    step(2);
    service.customEvent("EVENT_TWO", {});
    step(2);
    // Two writes failed but one error is logged, and nothing stays queued, so a path that keeps
    // failing neither floods the log nor lets the pending lines pile up.
    EXPECT_EQ(log.count(engine::LogType::Error), 1);
    EXPECT_TRUE(log.contains(engine::LogType::Error, "[JsonLinesFile] Could not append to"));
    EXPECT_EQ(service.file().pendingCount(), 0u);
}

TEST_F(AnalyticsSandboxTest, FacebookInitialisesOnALaterFrameAndWritesItsCalls) {
    platform::JsonLinesFacebookAppEvents sdk(folder.file("facebook.jsonl"));
    bool answered = false;
    sdk.initialize([&] { answered = true; });
    EXPECT_FALSE(answered) << "never inside the call";
    EXPECT_FALSE(sdk.isInitialized());
    step(2);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(sdk.isInitialized());
    sdk.activateApp();
    sdk.logAppEvent("EVENT_ONE", std::nullopt, {{"Level", int32_t{3}}});
    sdk.logAppEvent("EVENT_SUM", 2.5f, {});
    step(2);
    const auto lines = linesOf("facebook.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "activateApp");
    EXPECT_EQ(lines[1]["event"], "EVENT_ONE");
    EXPECT_EQ(lines[1]["parameters"]["Level"], 3);
    // An event without a sum carries an explicit null. The sum 2.5 in the next event has an exact
    // binary form, so the float and the parsed double compare equal.
    EXPECT_TRUE(lines[1]["valueToSum"].is_null());
    EXPECT_EQ(lines[2]["valueToSum"], 2.5);
}

TEST_F(AnalyticsSandboxTest, AnSdkThatGoesBeforeItIsReadyNeverAnswers) {
    bool answered = false;
    {
        // The inner scope destroys the service before any frame has run; the steps after it would
        // expose a callback that had outlived its owner.
        platform::JsonLinesFacebookAppEvents sdk(folder.file("facebook.jsonl"));
        sdk.initialize([&] { answered = true; });
    }
    step(2);
    EXPECT_FALSE(answered);
}

#include "foundation/remotelog/TWebDebug.h"
#include "foundation/remotelog/WebDebugLogger.h"
#include "platform/http/HttpClient.h"
#include "tests/foundation/FoundationFixture.h"
#include "tests/platform/LocalHttpServer.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

class RemoteLogTest : public foundationtest::FoundationTest {
protected:
    RemoteLogTest() { TWebDebug::reset(); }
    ~RemoteLogTest() override { TWebDebug::reset(); }

    std::vector<std::string> weblogLines() const {
        std::vector<std::string> out;
        for (const auto& line : log.lines)
            if (line.message.rfind("Weblog: ", 0) == 0) out.push_back(line.message);
        return out;
    }
};

TEST_F(RemoteLogTest, NothingIsWrittenBeforeAGameNameIsSet) {
    TWebDebug::Log("early");
    EXPECT_TRUE(weblogLines().empty());
}

TEST_F(RemoteLogTest, TheRecordFollowsTheEndpointOnOneInformationLine) {
    TWebDebug::SetGameName("snorvyquest");
    TWebDebug::Log("key missing");
    const auto lines = weblogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Weblog: " + TWebDebug::logURL +
                            " { \"message\":\"key missing\",\"game\":\"snorvyquest\",\"user\":\"none\"}");
    EXPECT_EQ(log.count(engine::LogType::Info), 1);
}

TEST_F(RemoteLogTest, EveryMessageGivesValidJson) {
    TWebDebug::SetGameName("a \"quoted\" game");
    for (std::string message :
         {std::string("say \"hi\""), std::string("back\\slash"), std::string("two\nlines\ttab"),
          std::string("ctrl \x01"), std::string("broken \xC3 utf8"), std::string("ünïcødé")}) {
        SCOPED_TRACE(message);
        const std::string record = TWebDebug::record(message);
        nlohmann::json parsed;
        ASSERT_NO_THROW(parsed = nlohmann::json::parse(record)) << record;
        EXPECT_EQ(parsed.at("game"), "a \"quoted\" game");
        EXPECT_EQ(parsed.at("user"), "none");
        if (message.rfind("broken", 0) != 0) {
            EXPECT_EQ(parsed.at("message"), message);
        }
    }
}

TEST_F(RemoteLogTest, TheEndpointKeepsPortAndPathWhenItsHostIsConfigured) {
    EXPECT_NE(TWebDebug::endpoint().find(":12202/gelf"), std::string::npos);
    EnvironmentController::addEnvironmentValueForKey("logs.lan", TWebDebug::logHostKey);
    EXPECT_EQ(TWebDebug::endpoint(), "http://logs.lan:12202/gelf");
}

TEST_F(RemoteLogTest, TheSenderIsMadeOnceAndNamesTheUser) {
    WebDebugLogger* first = TWebDebug::getWebLogger();
    const std::string user = TWebDebug::user;
    WebDebugLogger* second = TWebDebug::getWebLogger();
    EXPECT_EQ(first, second);
    EXPECT_EQ(TWebDebug::user, user);
    int objects = 0;
    for (engine::GameObject* root : engine.allRootObjects())
        objects += root->name() == "WebDebugLogger";
    EXPECT_EQ(objects, 1);
    EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad());
    // 100-ns ticks since year 1: this century's counts have 18 digits starting 63...
    const std::string ticks = TWebDebug::localTicksNow();
    EXPECT_EQ(ticks.size(), 18u);
    EXPECT_EQ(ticks.substr(0, 2), "63");
    EXPECT_EQ(user.rfind("\"user\":\"63", 0), 0u) << user;
}

TEST_F(RemoteLogTest, TheSenderPostsJsonAsAscii) {
    httptest::LocalHttpServer server;
    WebDebugLogger* sender = TWebDebug::getWebLogger();
    sender->sendLog(server.url("/echo"), "{\"message\":\"caf\xC3\xA9\"}");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while ((server.lastBody().empty() || platform::HttpClient::shared().openCount() > 0) &&
           std::chrono::steady_clock::now() < deadline) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(server.lastBody(), "{\"message\":\"caf?\"}");
    EXPECT_EQ(server.lastContentType(), "application/json");
}

} // namespace

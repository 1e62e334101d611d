/*
 * Runs downloads and connectivity probes against loopback servers and checks which callback comes
 * back, with what text, and after how much engine time. A test starts a request, steps the engine
 * until a callback has written into the fixture's fields, then reads those fields and the log. The
 * callbacks capture the fixture, so a test that makes several requests must clear the counters
 * between them, or the stepping loop ends before the new answer. Times are engine real time; the
 * wall clock only limits how long a test may hang.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/downloads/DownloadHelper.h"
#include "tests/foundation/FoundationFixture.h"
#include "tests/platform/FloodRoutes.h"
#include "tests/platform/LocalHttpServer.h"

#include <chrono>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Both callbacks raise calls, so a value of 1 means exactly one of the two ran. Only the
// completion fills response, and only the error callback fills message.
struct Outcome {
    int calls = 0;
    std::string id;
    std::string message;
    std::optional<platform::HttpResponse> response;
    double at = -1; // engine real time of the callback
};

class DownloadHelperTest : public foundationtest::FoundationTest {
protected:
    httptest::LocalHttpServer server;
    // The inherited engine is constructed before this initialiser runs, so the object can be
    // created here.
    engine::Component* host = engine::GameObject::create("host")->addComponent<engine::Component>();
    Outcome outcome;
    double startedAt = 0;

    void download(const std::string& url, float timeout) {
        // Taken before the call, so a callback made inside download() still gives a time that is
        // not negative.
        startedAt = engine.realtime();
        DownloadHelper::download(
            host, url,
            [this](const std::string& id, const platform::HttpResponse& response) {
                ++outcome.calls;
                outcome.id = id;
                outcome.response = response;
                outcome.at = engine.realtime();
            },
            [this](const std::string& id, const std::string& message) {
                ++outcome.calls;
                outcome.id = id;
                outcome.message = message;
                outcome.at = engine.realtime();
            },
            "download-7", timeout);
    }

    // Frames of 1/60 s until a callback came, with a wall-clock guard; a short real pause per
    // frame gives the loopback server time to answer.
    void stepUntilCalled(int maxFrames = 2000) {
        // Running out of frames or time ends the loop quietly, so the caller must check calls
        // afterwards. 2000 frames are about 33 s of engine time.
        const auto deadline = Clock::now() + std::chrono::seconds(3);
        for (int i = 0; i < maxFrames && outcome.calls == 0 && Clock::now() < deadline; ++i) {
            step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    // Valid only after a callback; until then at is -1 and the result means nothing.
    double secondsToCallback() const { return outcome.at - startedAt; }
};

TEST_F(DownloadHelperTest, AReplyInTimeGoesToTheCompletionWithTheId) {
    download(server.url("/body"), 5);
    stepUntilCalled();
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.id, "download-7");
    ASSERT_TRUE(outcome.response);
    EXPECT_EQ(outcome.response->body, "hello snorvy");
    EXPECT_TRUE(logged(engine::LogType::Info, "Loading: " + server.url("/body")));
    // The body "hello snorvy" is 12 bytes long.
    EXPECT_TRUE(logged(engine::LogType::Info, "loaded bytes: 12"));
    // Two more seconds of engine time, in which a repeated callback would raise the count to 2.
    step(120);
    EXPECT_EQ(outcome.calls, 1) << "one callback, once";
}

TEST_F(DownloadHelperTest, RefusedAnswersAndBrokenConnectionsGoToTheErrorCallback) {
    struct Case {
        std::string url;
        std::string error;
    };
    for (const Case& c : {Case{server.url("/missing"), "HTTP 404"}, Case{server.url("/broken"), "HTTP 500"},
                          Case{server.droppingUrl(), ""}}) {
        SCOPED_TRACE(c.url);
        // Without the reset the old count would end stepUntilCalled() at once, and the next
        // callback would raise it to 2.
        outcome = {};
        download(c.url, 5);
        stepUntilCalled();
        ASSERT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.id, "download-7");
        EXPECT_FALSE(outcome.response);
        const std::string prefix = "[WWW] URL Load:" + c.url + "  -->ERROR:";
        // rfind with position 0 can match only at the start, so this is a prefix test. It must be
        // an ASSERT because substr below throws when the message is shorter than the prefix.
        ASSERT_EQ(outcome.message.rfind(prefix, 0), 0u) << outcome.message;
        const std::string error = outcome.message.substr(prefix.size());
        // The dropped connection has no fixed wording to compare, so only the presence of a reason
        // is checked.
        if (!c.error.empty()) {
            EXPECT_EQ(error, c.error);
        } else {
            EXPECT_FALSE(error.empty()) << "the transport's reason is passed on";
        }
        EXPECT_TRUE(logged(engine::LogType::Info, "[WWW] " + error));
    }
}

TEST_F(DownloadHelperTest, ASilentServerTripsTheWatchdogAQuarterSecondAfterTheTimeOut) {
    download(server.url("/slow"), 1.0f);
    stepUntilCalled();
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.message, "[WWW] URL Load:" + server.url("/slow") + "  -->taking too long.. bailed");
    // 1.0 s timeout plus 0.25 s gives 1.25 s, or 75 frames; the tolerance of 0.05 s is three
    // frames.
    EXPECT_NEAR(secondsToCallback(), 1.25, 0.05);
    EXPECT_TRUE(logged(engine::LogType::Info, "[WWW] taking too long.. bailing"));
    EXPECT_TRUE(logged(engine::LogType::Info, "[WWW] loading ..."));
}

TEST_F(DownloadHelperTest, TheWatchdogRunsInRealTimeWhateverTheTimeScale) {
    // At scale 0 a watchdog counting scaled time would never fire, and the loop would stop with no
    // call.
    engine::Time::setTimeScale(0);
    download(server.url("/slow"), 0.5f);
    stepUntilCalled();
    // Restored before the first ASSERT, which leaves the test body on failure and would skip this
    // line.
    engine::Time::setTimeScale(1);
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_NE(outcome.message.find("taking too long"), std::string::npos);
    EXPECT_NEAR(secondsToCallback(), 0.75, 0.05);
}

TEST_F(DownloadHelperTest, ADisabledHostEndsTheDownloadWithoutACallback) {
    download(server.url("/slow"), 0.5f);
    step(3);
    // Three frames let the download get going, far short of the 0.75 s at which the watchdog would
    // report. The 120 frames that follow go well past that moment, so silence shows that the
    // download ended with its host.
    host->gameObject()->setActive(false);
    step(120);
    EXPECT_EQ(outcome.calls, 0);
}

// No frame is stepped here: the error callback has to run inside the call itself.
TEST_F(DownloadHelperTest, NoHostIsAnErrorAtOnce) {
    DownloadHelper::download(
        nullptr, server.url("/body"),
        [this](const std::string&, const platform::HttpResponse&) { ++outcome.calls; },
        [this](const std::string& id, const std::string& message) {
            ++outcome.calls;
            outcome.id = id;
            outcome.message = message;
        },
        "x");
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.id, "x");
    EXPECT_TRUE(loggedError("[DownloadHelper]"));
}

TEST_F(DownloadHelperTest, ACallbackThatThrowsIsContained) {
    DownloadHelper::download(
        host, server.url("/body"),
        [this](const std::string&, const platform::HttpResponse&) {
            ++outcome.calls;
            // The count is raised before the throw, so the loop still ends. The exception must not
            // escape from step(), and its text must reach the error log.
            throw std::runtime_error("boom");
        },
        nullptr, "x", 5);
    stepUntilCalled();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(loggedError("boom"));
}

// The probe callbacks carry no id or response, so this fixture counts the two results separately
// and notes only the time.
class ProbeTest : public DownloadHelperTest {
protected:
    int successes = 0, failures = 0;
    double answeredAt = -1;

    void probe(const std::string& url) {
        // The value comes first and the key second. The address must be stored before the check
        // starts, because the check takes no address argument.
        EnvironmentController::addEnvironmentValueForKey(url, DownloadHelper::probeUrlKey);
        startedAt = engine.realtime();
        DownloadHelper::checkInternetConnection(
            host,
            [this] {
                ++successes;
                answeredAt = engine.realtime();
            },
            [this] {
                ++failures;
                answeredAt = engine.realtime();
            });
    }
    void stepUntilAnswered() {
        const auto deadline = Clock::now() + std::chrono::seconds(3);
        // There is no frame limit here, only the 3 s guard. The longest probe needs 5.1 s of
        // engine time, about 306 frames, so a frame may take nearly 10 ms of real time.
        while (successes + failures == 0 && Clock::now() < deadline) {
            step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
};

TEST_F(ProbeTest, AnAnswerIsSuccessAnythingElseFailure) {
    struct Case {
        std::string url;
        bool success;
    };
    for (const Case& c : {Case{server.url("/body"), true}, Case{server.url("/missing"), false},
                          Case{server.droppingUrl(), false},
                          Case{"http://127.0.0.1:" + std::to_string(httptest::closedPort()) + "/", false}}) {
        SCOPED_TRACE(c.url);
        successes = failures = 0;
        probe(c.url);
        stepUntilAnswered();
        EXPECT_EQ(successes, c.success ? 1 : 0);
        EXPECT_EQ(failures, c.success ? 0 : 1);
        EXPECT_LT(answeredAt - startedAt, 1.0) << "an answer or a refusal ends the probe at once";
        EXPECT_TRUE(logged(engine::LogType::Info, "[WWW] trying to load file at " + c.url));
    }
}

TEST_F(ProbeTest, AnUnansweredProbeFailsAfterAboutFiveSeconds) {
    probe(server.url("/slow"));
    stepUntilAnswered();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
    // The caller passes no timeout, so this limit is the probe's own.
    EXPECT_NEAR(answeredAt - startedAt, 5.1, 0.05);
    EXPECT_TRUE(logged(engine::LogType::Info, "[WWW] taking too long.. bailing"));
}

TEST_F(ProbeTest, AnEndlessReplyOrAnotherSchemeFailsTheProbeWithALine) {
    testsupport::HttpServer flood;
    flood.routes().Get("/flood", testsupport::floodReply("", testsupport::fillerOf('x')));
    flood.start();
    struct Case {
        std::string url;
        std::string line;
    };
    // The dict and gopher addresses use the port of the running server, so the expected log line,
    // not a closed port, has to explain the failure.
    for (const Case& c :
         {Case{flood.url("/flood"), "[WWW] The internet probe failed: the reply is larger than 16384 bytes"},
          Case{"dict://127.0.0.1:" + std::to_string(flood.port()) + "/d:snorvy",
               "[WWW] The internet probe failed: refused a dict:// address"},
          Case{"gopher://127.0.0.1:" + std::to_string(flood.port()) + "/",
               "[WWW] The internet probe failed: refused a gopher:// address"}}) {
        SCOPED_TRACE(c.url);
        successes = failures = 0;
        probe(c.url);
        stepUntilAnswered();
        EXPECT_EQ(failures, 1);
        EXPECT_LT(answeredAt - startedAt, 1.0);
        EXPECT_TRUE(logged(engine::LogType::Info, c.line));
    }
}

TEST_F(ProbeTest, TheProbedAddressIsASetting) {
    // Holds only while no probe address has been stored, so this check must come before the write.
    EXPECT_EQ(DownloadHelper::probeUrl(), DownloadHelper::defaultProbeUrl);
    EnvironmentController::addEnvironmentValueForKey("https://probe.example/", DownloadHelper::probeUrlKey);
    EXPECT_EQ(DownloadHelper::probeUrl(), "https://probe.example/");
}

} // namespace

/*
 * Runs CloudTime against a local NTP responder and a local HTTP server while the device clock is
 * moved by hand. A round makes three NTP attempts and then one HTTP fallback, with a cool-down
 * after each failure. The attempts run on a thread of their own, and their results are applied or
 * reported on a frame, so the tests choose between waiting without frames and stepping. Time for
 * the cool-downs passes only when a test advances the manual clock, while the network timeouts run
 * in real time.
 */
#include "engine/core/PlayerPrefs.h"
#include "state/time/CloudTime.h"
#include "tests/platform/HttpServer.h"
#include "tests/platform/NtpResponder.h"
#include "tests/state/StateFixture.h"

#include <gtest/gtest.h>

#include <atomic>

using testsupport::NtpResponder;

namespace {

class CloudTimeTest : public statetest::StateTest {
protected:
    CloudTimeTest() {
        // The handler reads the status and body fields at each request, so a test can set them
        // after the server has started.
        http.routes().Get("/time", [this](const httplib::Request&, httplib::Response& res) {
            res.status = httpStatus;
            std::string body = httpBody;
            // A server whose clock runs this far ahead of the device, asked right now.
            if (httpAheadSeconds)
                body = std::to_string(DeviceClock::utcNowMillis() / 1000 + *httpAheadSeconds);
            res.set_content(body, "text/plain");
        });
        // Digits without end: a time server gone wrong, or one that wants to hurt its clients.
        http.routes().Get("/huge", [this](const httplib::Request&, httplib::Response& res) {
            // The server calls this provider again and again until it returns false. A write fails
            // once the client has hung up, so hugeBytesSent ends up showing how much the client
            // let through.
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                static const std::string digits(64 * 1024, '7');
                if (hugeBytesSent >= kHugeReplyBytes || !sink.write(digits.data(), digits.size())) {
                    sink.done();
                    return false;
                }
                hugeBytesSent += digits.size();
                return true;
            });
        });
        http.start();
    }

    // The component is configured between addComponent and _bootstrap because the boot starts the
    // first attempt at once: isChecking() is already true when this returns. The 40 ms timeout
    // keeps tests with a silent server short, and its number appears in the failure message one of
    // them looks for.
    CloudTime* boot(std::vector<std::optional<std::string>> servers, std::string endpoint) {
        step();
        auto* object = engine::GameObject::create("CloudTime");
        object->setDontDestroyOnLoad(true);
        CloudTime* cloud = object->addComponent<CloudTime>();
        cloud->ntpTimeoutMillis = 40;
        cloud->httpTimeoutSeconds = 2;
        cloud->_bootstrap(std::move(servers), std::move(endpoint));
        return cloud;
    }
    // All three entries name the same responder, so ntp.requests() counts the attempts of the
    // whole round.
    CloudTime* bootWithResponder() {
        return boot({ntp.address(), ntp.address(), ntp.address()}, http.url("/time"));
    }
    // Waits for the attempt's thread without running a frame.
    static bool waitWithoutFrames(const std::function<bool()>& condition) {
        for (int i = 0; i < 3000 && !condition(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return condition();
    }
    // The LL suffix makes the product 64 bits wide, so a long wait in seconds cannot overflow an
    // int.
    void advanceSeconds(int seconds) { DeviceClock::advanceManualClock(seconds * 1000LL); }
    // Lets the current NTP attempt fail, then moves past its cool-down so the next one starts.
    void failAndMoveOn(CloudTime* cloud) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(waitWithoutFrames([cloud] { return !cloud->isChecking(); }));
        // The cool-down is two seconds and has to be passed, not just reached, so three is the
        // smallest whole number that works.
        advanceSeconds(3);
        step();
    }

    NtpResponder ntp;
    testsupport::HttpServer http;
    std::string httpBody = "0";
    // When set, it takes the place of httpBody. The device clock is read while the request is
    // answered, so a value of 120 still means 120 seconds ahead after a test has moved the clock.
    std::optional<int64_t> httpAheadSeconds;
    int httpStatus = 200;
    // 4 GiB. The shift is done in size_t because the value does not fit in a 32-bit int.
    static constexpr size_t kHugeReplyBytes = size_t{4} << 30;
    // Atomic because the server's thread adds to it while the test's thread reads it.
    std::atomic<size_t> hugeBytesSent{0};
};

} // namespace

TEST_F(CloudTimeTest, AGoodAnswerBecomesAWholeSecondOffsetAppliedOnTheNextFrame) {
    // A stored offset from an earlier run; the boot restores it and it stays in use until a new
    // answer is applied.
    engine::PlayerPrefs::setInt("ntpTimeOffset", 5);
    // 90'400 ms ahead must come out as 90, since offsets are kept in whole seconds.
    ntp.setTime(statetest::kDeviceNow + 90'400);
    int updates = 0;
    CloudTime::CloudTimeHasUpdatedDelegate = [&updates] { ++updates; };
    CloudTime* cloud = bootWithResponder();
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[CloudTime] Starting CloudTime"));
    EXPECT_TRUE(cloud->isChecking());
    EXPECT_EQ(cloud->currentTryCount(), 3);

    // Readiness comes from the attempt's thread, before any frame has run, while the offset and
    // the delegate wait for the step below.
    ASSERT_TRUE(waitWithoutFrames([] { return CloudTime::IsReady(); }));
    // Until the next frame the offset restored at boot is used.
    EXPECT_EQ(CloudTime::UtcTime(), DateTime::fromUnixMillis(statetest::kDeviceNow).addSeconds(5));
    EXPECT_EQ(updates, 0);
    step();
    EXPECT_EQ(cloud->timeOffset(), 90);
    EXPECT_EQ(engine::PlayerPrefs::getInt("ntpTimeOffset", 0), 90);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(CloudTime::UtcTime(), DateTime::fromUnixMillis(statetest::kDeviceNow).addSeconds(90));
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[CloudTime] new time offset: 90"));
    // More frames must neither apply the same answer again nor ask the server a second time.
    step(5);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ntp.requests(), 1);
}

TEST_F(CloudTimeTest, ADeviceClockSetAheadIsCorrected) {
    int64_t trueNow = statetest::kDeviceNow;
    // The device runs 3'600'000 ms ahead of the server, so the offset has to be negative: -3600
    // seconds.
    DeviceClock::setManualUtc(trueNow + 3'600'000);
    ntp.setTime(trueNow);
    bootWithResponder();
    ASSERT_TRUE(stepUntil([] { return CloudTime::IsReady(); }));
    step();
    EXPECT_EQ(CloudTime::instance()->timeOffset(), -3600);
    EXPECT_EQ(CloudTime::UtcTime(), DateTime::fromUnixMillis(trueNow));
}

TEST_F(CloudTimeTest, AChangeOfTheDeviceClockIsCancelledByTheNextFrame) {
    // Without any server answer, the result depends only on how CloudTime tells a changed clock
    // from time that has passed.
    ntp.setReply(NtpResponder::Reply::Silent);
    bootWithResponder();
    step();
    DateTime before = CloudTime::UtcTime();
    DeviceClock::setManualUtc(statetest::kDeviceNow + 86'400'000); // the user moves the clock a day on
    step();
    // setManualUtc moves the wall clock without time passing, so the jump of a day must not show.
    // advanceManualClock below stands for elapsed time and must show in full.
    EXPECT_EQ(CloudTime::UtcTime(), before);
    DeviceClock::advanceManualClock(10'000); // real time passes
    step();
    EXPECT_EQ(CloudTime::UtcTime(), before.addSeconds(10));
}

TEST_F(CloudTimeTest, FailedServersAreRetriedTwoSecondsApartThenTheHttpFallbackAnswers) {
    ntp.setReply(NtpResponder::Reply::Silent);
    // If the offset were measured from the start of the last NTP attempt, three seconds earlier,
    // it would come out as 123 instead of 120.
    httpAheadSeconds = 120;
    CloudTime* cloud = bootWithResponder();
    ASSERT_TRUE(waitWithoutFrames([cloud] { return !cloud->isChecking(); }));
    // The cool-down is stored as an absolute second, not as a length. With the attempt failing at
    // second T it is T + 2; a frame at T + 2 starts nothing, and one at T + 3 starts the next
    // attempt.
    EXPECT_EQ(cloud->retryCooldownSecond(), statetest::kDeviceNow / 1000 + 2);
    step();
    EXPECT_TRUE(loggedWarning("[CloudTime] NtpImpl() failed: no reply within 40 ms"));
    advanceSeconds(2); // not past the cool-down yet
    step();
    EXPECT_FALSE(cloud->isChecking());
    advanceSeconds(1);
    step();
    // The count gives the tries left, including the one now running: 3 at boot, 2 here, and 0 once
    // the HTTP fallback is asked.
    EXPECT_EQ(cloud->currentTryCount(), 2);
    EXPECT_TRUE(cloud->isChecking());
    failAndMoveOn(cloud);
    EXPECT_EQ(cloud->currentTryCount(), 1);
    failAndMoveOn(cloud);
    EXPECT_EQ(cloud->currentTryCount(), 0); // the fallback
    ASSERT_TRUE(stepUntil([] { return CloudTime::IsReady(); }));
    step();
    // Measured against the device time when the fallback asked, not when the round's last NTP
    // attempt started three seconds before.
    EXPECT_EQ(cloud->timeOffset(), 120);
    // The fallback goes over HTTP only, so the responder has seen just the three NTP attempts.
    EXPECT_EQ(ntp.requests(), 3);
}

TEST_F(CloudTimeTest, BadAnswersCountAsFailuresWithTheirReason) {
    struct Case {
        NtpResponder::Reply reply;
        const char* line;
    };
    for (Case c : {Case{NtpResponder::Reply::KissOfDeath, "kiss-of-death from the server (RATE)"},
                   Case{NtpResponder::Reply::Garbage, "too short"},
                   Case{NtpResponder::Reply::ZeroTransmit, "no transmit time"},
                   Case{NtpResponder::Reply::WrongOrigin, "reply does not answer the request"}}) {
        ntp.setReply(c.reply);
        // Clearing the log keeps a warning from the previous case from satisfying this one, and
        // destroying the object gives each case a new CloudTime with all its tries and no
        // cool-down.
        log.lines.clear();
        engine::destroyImmediate(engine::GameObject::find("CloudTime"));
        CloudTime* cloud = bootWithResponder();
        ASSERT_TRUE(waitWithoutFrames([cloud] { return !cloud->isChecking(); }));
        // Gives the failed attempt a frame to report its reason before the log is searched.
        step();
        EXPECT_TRUE(loggedWarning("[CloudTime] NtpImpl() failed: "));
        EXPECT_TRUE(loggedWarning(c.line));
        EXPECT_FALSE(CloudTime::IsReady());
    }
}

TEST_F(CloudTimeTest, MissingServersAndEndpointEndTheRoundAtOnce) {
    // An entry without an address still uses up one try and its cool-down. After the third, the
    // empty endpoint ends the fallback within the same step, which is why the last check needs no
    // further wait.
    CloudTime* cloud = boot({std::nullopt, std::nullopt, std::nullopt}, "");
    for (int attempt = 0; attempt < 3; ++attempt)
        failAndMoveOn(cloud);
    EXPECT_TRUE(loggedWarning("[CloudTime] NtpImpl() failed: no server address"));
    EXPECT_TRUE(loggedWarning("[CloudTime] Last resort URL is empty."));
    EXPECT_FALSE(cloud->isChecking());
}

// IsReady() does more than report: once the cool-down is over, asking it starts the next round.
// The waits grow 2, 3, 5 from one failed round to the next.
TEST_F(CloudTimeTest, FailedRoundsCoolDownByFibonacciAndRestartOnlyWhenAsked) {
    ntp.setReply(NtpResponder::Reply::Silent);
    httpStatus = 404;
    CloudTime* cloud = bootWithResponder();
    std::vector<int64_t> cooldowns;
    for (int round = 0; round < 3; ++round) {
        failAndMoveOn(cloud);
        failAndMoveOn(cloud);
        failAndMoveOn(cloud); // starts the fallback
        ASSERT_TRUE(stepUntil([cloud] { return !cloud->isChecking(); }));
        // Subtracting the present second turns the absolute cool-down into its length.
        cooldowns.push_back(cloud->retryCooldownSecond() - CloudTime::systemUnixTimestamp());
        // Past the cool-down nothing starts by itself...
        advanceSeconds(static_cast<int>(cooldowns.back()) + 1);
        step(3);
        EXPECT_FALSE(cloud->isChecking());
        // ...until the clock asks.
        EXPECT_FALSE(CloudTime::IsReady());
        EXPECT_TRUE(cloud->isChecking());
        // The new round has its full number of tries again.
        EXPECT_EQ(cloud->currentTryCount(), 3);
    }
    EXPECT_EQ(cooldowns, (std::vector<int64_t>{2, 3, 5}));
    EXPECT_TRUE(loggedWarning("[CloudTime] Last resort failed, the player is probably offline."));
}

TEST_F(CloudTimeTest, AFallbackBodyThatIsNoNumberFails) {
    ntp.setReply(NtpResponder::Reply::Silent);
    // Besides plain text and an empty body, the list holds bodies a number parser may accept: a
    // negative number, "nan", and 1e400, which lies beyond the largest double of about 1.8e308.
    for (const char* body : {"soon", "", "-5", "nan", "1e400"}) {
        httpBody = body;
        log.lines.clear();
        engine::destroyImmediate(engine::GameObject::find("CloudTime"));
        CloudTime* cloud = bootWithResponder();
        for (int attempt = 0; attempt < 3; ++attempt)
            failAndMoveOn(cloud);
        ASSERT_TRUE(stepUntil([cloud] { return !cloud->isChecking(); })) << body;
        EXPECT_TRUE(loggedWarning("[CloudTime] Last resort failed, the player is probably offline.")) << body;
        EXPECT_FALSE(CloudTime::IsReady());
    }
}

TEST_F(CloudTimeTest, BeforeItsBootItStartsNothing) {
    step();
    // Asking for readiness starts a round after the boot, but not before it.
    EXPECT_FALSE(CloudTime::IsReady());
    // instance() supplies the object itself, named and kept across scene loads, yet leaves it
    // without a boot and so without servers to ask.
    CloudTime* made = CloudTime::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "CloudTime");
    EXPECT_TRUE(made->gameObject()->dontDestroyOnLoad());
    EXPECT_FALSE(made->hasBootedUp());
    EXPECT_FALSE(made->isChecking());
    EXPECT_EQ(ntp.requests(), 0);
}

TEST_F(CloudTimeTest, AHugeFallbackReplyIsCutShortAndFails) {
    ntp.setReply(NtpResponder::Reply::Silent);
    // Only the fallback's address differs from the usual boot, so the three silent NTP attempts
    // have to fail first.
    CloudTime* cloud = boot({ntp.address(), ntp.address(), ntp.address()}, http.url("/huge"));
    for (int attempt = 0; attempt < 3; ++attempt)
        failAndMoveOn(cloud);
    ASSERT_TRUE(stepUntil([cloud] { return !cloud->isChecking(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(loggedWarning("[CloudTime] Last resort failed, the player is probably offline."));
    // The first chunk of 64 KiB is already far above this limit, so the reply is given up long
    // before its end.
    EXPECT_TRUE(loggedWarning("larger than 128 bytes"));
    EXPECT_FALSE(CloudTime::IsReady());
    // The client hung up after the first chunk or so, not after gigabytes.
    EXPECT_LT(hugeBytesSent.load(), size_t{16} << 20);
}

TEST_F(CloudTimeTest, ATimeThisBuildCannotRunAtIsRefusedAndNeverApplied) {
    // Milliseconds in an average Gregorian year: 365.2425 days of 86'400 seconds each.
    constexpr int64_t year = 31'556'952'000;
    struct Case {
        int64_t serverMillis;
        const char* why;
    };
    // One case for each end of the accepted range: too far after the build's date, and before it.
    for (Case c : {Case{statetest::kDeviceNow + 50 * year, "more than 20 years after this build's date"},
                   Case{statetest::kDeviceNow - 3 * year, "before this build's date"}}) {
        SCOPED_TRACE(c.why);
        ntp.setTime(c.serverMillis);
        // Makes the fallback report the same wrong time as NTP, so both paths have to refuse it.
        // For the 50-year case that is 1'577'847'600 seconds ahead.
        httpAheadSeconds = (c.serverMillis - statetest::kDeviceNow) / 1000;
        log.lines.clear();
        engine::destroyImmediate(engine::GameObject::find("CloudTime"));
        CloudTime* cloud = bootWithResponder();
        for (int attempt = 0; attempt < 3; ++attempt)
            failAndMoveOn(cloud);
        ASSERT_TRUE(stepUntil([cloud] { return !cloud->isChecking(); }));
        step();
        EXPECT_TRUE(loggedWarning("[CloudTime] NtpImpl() failed: refused the time "));
        EXPECT_TRUE(loggedWarning(std::string("[CloudTime] Last resort failed: refused the time ")));
        EXPECT_TRUE(loggedWarning(c.why));
        EXPECT_FALSE(CloudTime::IsReady());
        EXPECT_EQ(cloud->timeOffset(), 0);
        // A refused time must not reach the preferences either, because the next boot would
        // restore it from there.
        EXPECT_FALSE(engine::PlayerPrefs::hasKey("ntpTimeOffset"));
    }
    // An offset an older version stored from such an answer is dropped at boot.
    engine::PlayerPrefs::setInt("ntpTimeOffset", static_cast<int>(40 * year / 1000));
    // The stored offset is read at boot, so the component is rebuilt after the preference is
    // written. Forty years are 1'262'278'080 seconds, which still fits an int.
    engine::destroyImmediate(engine::GameObject::find("CloudTime"));
    ntp.setReply(NtpResponder::Reply::Silent);
    CloudTime* cloud = bootWithResponder();
    EXPECT_EQ(cloud->timeOffset(), 0);
    // The default of -1 would show if the key were gone, so this proves that a zero was written
    // over the old value.
    EXPECT_EQ(engine::PlayerPrefs::getInt("ntpTimeOffset", -1), 0);
    EXPECT_TRUE(loggedWarning("[CloudTime] Dropped the stored time offset of"));
}

TEST_F(CloudTimeTest, AKissOfDeathIsHeededDenyForTheRunRateWithAGrowingWait) {
    // Every entry names the same server, so a client that ignored the kiss would ask it again
    // two seconds later.
    ntp.setReply(NtpResponder::Reply::KissOfDeath);
    ntp.setKissCode("DENY");
    // The failing fallback leaves the clock without an answer, so further rounds are started and
    // could ask the server again.
    httpStatus = 404;
    CloudTime* cloud = bootWithResponder();
    ASSERT_TRUE(waitWithoutFrames([cloud] { return !cloud->isChecking(); }));
    failAndMoveOn(cloud);
    EXPECT_TRUE(loggedWarning("answered DENY: not asking it again in this run"));
    EXPECT_EQ(cloud->currentTryCount(), 0) << "the other entries are passed over for the fallback";
    ASSERT_TRUE(stepUntil([cloud] { return !cloud->isChecking(); }));
    // Uses the current cool-down value instead of a fixed number, so the wait is long enough
    // however far the sequence has grown.
    advanceSeconds(cloud->cooldownValue() + 3);
    EXPECT_FALSE(CloudTime::IsReady()); // the next round
    ASSERT_TRUE(stepUntil([cloud] { return !cloud->isChecking(); }));
    EXPECT_EQ(ntp.requests(), 1) << "a denying server is not asked again";

    // RATE: asked again only after 64 s, then after 128 s.
    ntp.setKissCode("RATE");
    engine::destroyImmediate(engine::GameObject::find("CloudTime"));
    // The earlier DENY does not carry over to the rebuilt component: a RATE warning can only come
    // from asking the same server again.
    cloud = bootWithResponder();
    ASSERT_TRUE(waitWithoutFrames([cloud] { return !cloud->isChecking(); }));
    step();
    EXPECT_TRUE(loggedWarning("answered RATE: not asking it for 64 s"));
    // Moves the clock on in steps of four seconds and returns how many had passed when the server
    // was next asked. If 16 steps pass before a request, the result is 64. It returns the limit
    // itself when no request came, and a negative number when a check did not end or the count
    // changed outside the loop's own test; the lower bounds below reject the negative ones.
    auto roundsUntilAsked = [&](int seconds) {
        const int asked = ntp.requests();
        for (int waited = 0; waited < seconds && ntp.requests() == asked; waited += 4) {
            advanceSeconds(4);
            step();
            CloudTime::IsReady(); // a new round, once the last one's cool-down is over
            if (!stepUntil([cloud] { return !cloud->isChecking(); })) return -1;
            if (ntp.requests() != asked) return waited + 4;
        }
        return ntp.requests() == asked ? seconds : -2;
    };
    const int first = roundsUntilAsked(200);
    EXPECT_GE(first, 64);
    EXPECT_LT(first, 200) << "asked again once the wait is over";
    // The second RATE answer has arrived, but its warning needs a frame before it can be found in
    // the log.
    step();
    EXPECT_TRUE(loggedWarning("answered RATE: not asking it for 128 s"));
    const int second = roundsUntilAsked(300);
    EXPECT_GE(second, 128);
    EXPECT_LT(second, 300);
}

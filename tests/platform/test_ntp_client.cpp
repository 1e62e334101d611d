/*
 * Checks the NTP client from the packet upwards: building a request, converting timestamps and
 * validating replies on plain byte arrays, then whole queries against a local responder. The
 * request's transmit timestamp ties the layers together, because a reply must echo it as its
 * origin before its time is accepted. Failures are checked by their error text, so a reply refused
 * for the wrong reason also fails a test. The asynchronous form is checked last, for its answer
 * and for the thread that delivers it.
 */
#include "platform/net/NtpClient.h"
#include "tests/platform/NtpResponder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

using platform::NtpResult;
using testsupport::NtpResponder;

namespace {

// Eight different bytes, so a swapped byte order or a shifted offset shows up.
constexpr uint64_t kRequestTransmit = 0x0123456789ABCDEFull;

// Builds a reply that passes every check, for the cases to damage. Numbers go in most significant
// byte first: the transmit time at bytes 40 to 47, and the request's timestamp echoed as the
// origin at 24 to 31.
std::array<uint8_t, 48> serverReply(uint32_t seconds, uint32_t fraction) {
    std::array<uint8_t, 48> p{};
    // 0x24 is 00 100 100 in bits: no leap warning, version 4, mode 4 (server). The next byte is
    // stratum 1.
    p[0] = 0x24;
    p[1] = 1;
    for (int i = 0; i < 4; ++i) {
        p[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
        p[44 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
    }
    for (int i = 0; i < 8; ++i)
        p[24 + i] = static_cast<uint8_t>(kRequestTransmit >> (56 - 8 * i));
    return p;
}

} // namespace

TEST(NtpPacket, RequestIsVersionThreeClientCarryingAFreshTransmitTimestamp) {
    auto request = platform::ntpRequestPacket(kRequestTransmit);
    // 0x1B is 00 011 011 in bits: no leap warning, version 3, mode 3 (client).
    EXPECT_EQ(request[0], 0x1B);
    for (size_t i = 1; i < 40; ++i)
        EXPECT_EQ(request[i], 0) << i;
    const uint8_t transmit[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    EXPECT_TRUE(std::equal(request.begin() + 40, request.end(), transmit));
    uint64_t first = platform::newTransmitTimestamp();
    EXPECT_NE(first, 0u);
    EXPECT_NE(platform::newTransmitTimestamp(), first);
}

TEST(NtpPacket, TimestampsConvertInSixtyFourBits) {
    // 2024-01-01 00:00:00 UTC is 3913056000 seconds after 1900; half a second of fraction.
    EXPECT_EQ(platform::ntpTimestampToUnixMillis(3913056000u, 0x80000000u), 1704067200500LL);
    // The era that begins on 2036-02-07 06:28:16 UTC: seconds wrap to small values.
    EXPECT_EQ(platform::ntpTimestampToUnixMillis(0u, 0u), 2085978496000LL);
    // Seconds wrap at 4294967296, and 1970 is 2208988800 seconds after 1900, so 100 means
    // 4294967296 + 100 - 2208988800 = 2085978596 Unix seconds.
    EXPECT_EQ(platform::ntpTimestampToUnixMillis(100u, 0u), 2085978596000LL);
    // The largest fraction stays below a whole second.
    EXPECT_EQ(platform::ntpTimestampToUnixMillis(3913056000u, 0xFFFFFFFFu), 1704067200999LL);
}

TEST(NtpPacket, RepliesAreValidatedBeforeTheirTimeIsBelieved) {
    // Each case spoils one thing in a good reply. The size is given apart from the bytes, so
    // "short" passes 47 of 48 undamaged ones.
    struct Case {
        const char* name;
        void (*damage)(std::array<uint8_t, 48>&);
        size_t size;
        const char* errorPart;
    };
    // The mode is the low three bits of byte 0: 0x23 gives 3 and 0x25 gives 5. 0xE4 keeps mode 4
    // but sets both leap bits, the alarm value.
    const Case cases[] = {
        {"short", [](std::array<uint8_t, 48>&) {}, 47, "too short"},
        {"client mode", [](std::array<uint8_t, 48>& p) { p[0] = 0x23; }, 48, "mode 3"},
        {"broadcast mode", [](std::array<uint8_t, 48>& p) { p[0] = 0x25; }, 48, "mode 5"},
        {"kiss of death",
         [](std::array<uint8_t, 48>& p) {
             // Stratum 0 marks a kiss-of-death, whose four-letter code sits in bytes 12 to 15 and
             // must appear in the error.
             p[1] = 0;
             p[12] = 'D';
             p[13] = 'E';
             p[14] = 'N';
             p[15] = 'Y';
         },
         48, "kiss-of-death from the server (DENY)"},
        {"unsynchronised stratum", [](std::array<uint8_t, 48>& p) { p[1] = 16; }, 48, "stratum 16"},
        {"alarm leap indicator", [](std::array<uint8_t, 48>& p) { p[0] = 0xE4; }, 48, "leap indicator"},
        {"no transmit time",
         [](std::array<uint8_t, 48>& p) {
             for (int i = 40; i < 48; ++i)
                 p[i] = 0;
         },
         48, "no transmit time"},
        {"another request's origin", [](std::array<uint8_t, 48>& p) { p[31] ^= 0x10; }, 48,
         "origin timestamp is not the request's"},
        {"no origin", [](std::array<uint8_t, 48>& p) { std::fill(p.begin() + 24, p.begin() + 32, 0); }, 48,
         "origin timestamp is not the request's"},
    };
    for (const Case& c : cases) {
        // A fresh packet for each case, so damage doesn't carry over.
        auto packet = serverReply(3913056000u, 0);
        c.damage(packet);
        NtpResult r = platform::parseNtpReply(packet.data(), c.size, kRequestTransmit);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.name << ": " << r.error;
    }
    // The undamaged reply must pass, which shows that each refusal above came from its damage.
    auto good = serverReply(3913056000u, 0);
    NtpResult r = platform::parseNtpReply(good.data(), good.size(), kRequestTransmit);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.unixMillis, 1704067200000LL);
    EXPECT_FALSE(platform::parseNtpReply(nullptr, 48, kRequestTransmit).ok);
}

TEST(NtpQuery, ReadsTheServersTransmitTime) {
    NtpResponder server;
    server.setTime(1'750'000'123'456);
    NtpResult r = platform::queryNtpServer(server.address(), 2000);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.unixMillis, 1'750'000'123'456);
    // A query that is answered sends one packet and no repeats.
    EXPECT_EQ(server.requests(), 1);
}

TEST(NtpQuery, BadAnswersFailWithTheirReason) {
    struct Case {
        NtpResponder::Reply reply;
        const char* errorPart;
    };
    const Case cases[] = {
        {NtpResponder::Reply::KissOfDeath, "kiss-of-death from the server (RATE)"},
        {NtpResponder::Reply::Garbage, "too short"},
        {NtpResponder::Reply::ZeroTransmit, "no transmit time"},
        {NtpResponder::Reply::ClientMode, "mode 3"},
        {NtpResponder::Reply::WrongOrigin, "origin timestamp is not the request's"},
        {NtpResponder::Reply::Silent, "no reply within 150 ms"},
    };
    NtpResponder server;
    for (const Case& c : cases) {
        server.setReply(c.reply);
        // The 150 ms time-out is the figure the Silent case expects in its message.
        NtpResult r = platform::queryNtpServer(server.address(), 150);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    }
}

TEST(NtpQuery, ASlowAnswerCountsWithinTheTimeOutAndFailsPastIt) {
    NtpResponder server;
    // 120 ms lies between the two time-outs, 1000 and 40, so the same server both answers in time
    // and comes too late.
    server.setDelay(std::chrono::milliseconds(120));
    EXPECT_TRUE(platform::queryNtpServer(server.address(), 1000).ok);
    NtpResult late = platform::queryNtpServer(server.address(), 40);
    EXPECT_FALSE(late.ok);
    EXPECT_NE(late.error.find("no reply"), std::string::npos) << late.error;
}

TEST(NtpQuery, AddressesThatCannotBeUsedFailAtOnce) {
    // No address, no host, a port that isn't a number, and a name under .invalid, which is
    // reserved so that it never resolves.
    for (const char* address : {"", ":123", "127.0.0.1:notaport", "host.invalid"}) {
        NtpResult r = platform::queryNtpServer(address, 100);
        EXPECT_FALSE(r.ok) << address;
        EXPECT_FALSE(r.error.empty()) << address;
    }
}

TEST(NtpQuery, TheAsyncFormAnswersOnItsOwnThread) {
    NtpResponder server;
    server.setTime(1'700'000'000'000);
    // The answer may come after the test has given up waiting: it owns what it writes to.
    struct Answer {
        std::mutex m;
        std::condition_variable cv;
        std::optional<NtpResult> result;
        std::thread::id thread;
    };
    auto answer = std::make_shared<Answer>();
    platform::queryNtpServerAsync(server.address(), 2000, [answer](NtpResult r) {
        std::lock_guard lock(answer->m);
        answer->result = r;
        answer->thread = std::this_thread::get_id();
        answer->cv.notify_all();
    });
    // The callback may already have run by now. The predicate is tested before waiting, so an
    // early notification isn't lost, and the lock is held again for the reads that follow.
    std::unique_lock lock(answer->m);
    ASSERT_TRUE(
        answer->cv.wait_for(lock, std::chrono::seconds(5), [&] { return answer->result.has_value(); }));
    EXPECT_TRUE(answer->result->ok);
    EXPECT_EQ(answer->result->unixMillis, 1'700'000'000'000);
    EXPECT_NE(answer->thread, std::this_thread::get_id());
}

#pragma once
// One SNTP exchange over UDP (IPv4): a 48-byte client request, the server's transmit time back.
// No round-trip correction is made. Replies are checked before their time is believed: a reply
// must answer this request (its origin timestamp is the request's transmit timestamp, a random
// 64-bit value, so a packet forged by someone who can't see the request is refused), be a full
// packet from a server (mode 4) that is synchronised (stratum 1 to 15, leap indicator not
// "alarm") and carry a non-zero transmit timestamp. Stratum 0 is a kiss-of-death ("RATE",
// "DENY", ...) and is refused with its code.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

constexpr uint16_t kNtpPort = 123;
constexpr size_t kNtpPacketSize = 48;

struct NtpResult {
    bool ok = false;
    int64_t unixMillis = 0; // the server's transmit time
    std::string error;      // why it failed; empty on success
    std::string kissCode;   // the code of a kiss-of-death ("DENY", "RSTR", "RATE", ...); else empty
};

// A fresh random transmit timestamp for a request; never 0.
uint64_t newTransmitTimestamp();
// A version 3 client request carrying transmitTimestamp; every other byte 0.
std::array<uint8_t, kNtpPacketSize> ntpRequestPacket(uint64_t transmitTimestamp);

// Seconds since 1900 and a 2^-32 s fraction, to milliseconds since 1970. Seconds with the top bit
// clear are taken to lie in the era that begins in 2036.
int64_t ntpTimestampToUnixMillis(uint32_t seconds, uint32_t fraction);

// requestTransmitTimestamp is what the request carried; the reply must echo it as its origin.
NtpResult parseNtpReply(const uint8_t* data, size_t size, uint64_t requestTransmitTimestamp);

// server is "host" or "host:port" (port 123 when none is given). Blocks for up to timeoutMillis
// on the send and again on the receive.
NtpResult queryNtpServer(std::string_view server, int timeoutMillis);

// Runs queryNtpServer on a short-lived detached thread and calls done on that thread. done must
// own everything it touches: the caller may be gone by the time it runs.
void queryNtpServerAsync(std::string server, int timeoutMillis, std::function<void(NtpResult)> done);

} // namespace platform

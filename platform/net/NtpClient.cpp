/*
 * Asks a time server for its clock in one blocking UDP exchange. queryNtpServer splits and
 * resolves the address, sends a packet and hands what comes back to parseNtpReply together with
 * the random timestamp it sent, which ties the reply to the request. Failures travel as an
 * NtpResult with ok false and a text in error. queryNtpServerAsync runs the same call on its own
 * thread and turns exceptions into such results.
 */
#include "platform/net/NtpClient.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <random>
#include <sys/socket.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

constexpr int64_t kSecondsFrom1900To1970 = 2208988800LL;

uint32_t readBigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Assembled byte by byte, so the result doesn't depend on the byte order of the machine.
uint64_t readBigEndian64(const uint8_t* p) {
    return (uint64_t{readBigEndian32(p)} << 32) | readBigEndian32(p + 4);
}

NtpResult failure(std::string error) {
    NtpResult r;
    r.error = std::move(error);
    return r;
}

// Closes the socket on every path out.
struct SocketGuard {
    // Any negative value means there is nothing to close, so a failed socket() can be put in the
    // guard before it is checked.
    int fd = -1;
    ~SocketGuard() {
        if (fd >= 0) ::close(fd);
    }
};

// "host:1123" gives "host" and "1123". The port is split off only when there is exactly one colon;
// text with several is taken whole as the host, with the default port. An empty host, or a port
// that is empty, longer than five characters or not all digits, is refused.
bool splitHostPort(std::string_view server, std::string& host, std::string& port) {
    size_t colon = server.rfind(':');
    if (colon != std::string_view::npos && server.find(':') == colon) {
        std::string_view digits = server.substr(colon + 1);
        if (digits.empty() || digits.size() > 5) return false;
        for (char c : digits)
            if (c < '0' || c > '9') return false;
        host = std::string(server.substr(0, colon));
        port = std::string(digits);
    } else {
        host = std::string(server);
        port = std::to_string(kNtpPort);
    }
    return !host.empty();
}

} // namespace

// The generator is per thread, so concurrent queries share no state and need no lock.
uint64_t newTransmitTimestamp() {
    // Not the clock: a server copies it back whatever it is, and a random value also keeps the
    // device's clock to itself.
    thread_local std::mt19937_64 generator{(uint64_t{std::random_device{}()} << 32) ^ std::random_device{}()};
    uint64_t value = 0;
    // Zero is drawn again, so a reply whose origin field was simply left blank can't match a
    // request.
    while (value == 0)
        value = generator();
    return value;
}

std::array<uint8_t, kNtpPacketSize> ntpRequestPacket(uint64_t transmitTimestamp) {
    std::array<uint8_t, kNtpPacketSize> packet{};
    packet[0] = 0x1B; // leap indicator 0, version 3, mode 3 (client)
    // Bytes 40 to 47 are the transmit timestamp, most significant byte first: i = 0 shifts by 56,
    // i = 7 by 0. A server copies them to bytes 24 to 31 of its reply, where parseNtpReply looks
    // for them.
    for (int i = 0; i < 8; ++i)
        packet[40 + i] = static_cast<uint8_t>(transmitTimestamp >> (56 - 8 * i));
    return packet;
}

// Seconds 2208988800 with fraction 0x80000000 give 500: the seconds cancel out and 2^31 * 1000 >>
// 32 is 500. Seconds 0 has its top bit clear, so 2^32 is added first and the result is 2085978496
// s, in 2036. The fraction is widened to 64 bits because the product doesn't fit in 32, and is
// cut, not rounded.
int64_t ntpTimestampToUnixMillis(uint32_t seconds, uint32_t fraction) {
    int64_t since1900 = seconds;
    if ((seconds & 0x80000000u) == 0) since1900 += int64_t{1} << 32;
    int64_t unixSeconds = since1900 - kSecondsFrom1900To1970;
    int64_t millis = static_cast<int64_t>((uint64_t{fraction} * 1000u) >> 32);
    return unixSeconds * 1000 + millis;
}

NtpResult parseNtpReply(const uint8_t* data, size_t size, uint64_t requestTransmitTimestamp) {
    if (data == nullptr || size < kNtpPacketSize)
        return failure("reply of " + std::to_string(size) + " bytes is too short");
    // Checked before any other field, so a kiss-of-death too is believed only when it echoes the
    // request.
    if (readBigEndian64(data + 24) != requestTransmitTimestamp)
        return failure("reply does not answer the request (its origin timestamp is not the request's)");
    // The first byte packs leap (2 bits), version (3) and mode (3): 0x24 is leap 0, version 4,
    // mode 4. The version is not checked.
    int leap = data[0] >> 6;
    int mode = data[0] & 0x07;
    int stratum = data[1];
    if (mode != 4) return failure("reply is not from a server (mode " + std::to_string(mode) + ")");
    // With stratum 0, bytes 12 to 15 hold a short ASCII code instead of a reference id.
    // Unprintable bytes are dropped, which keeps padding out of the error text.
    if (stratum == 0) {
        std::string code;
        for (int i = 12; i < 16; ++i)
            if (data[i] >= 0x20 && data[i] < 0x7F) code.push_back(static_cast<char>(data[i]));
        NtpResult kiss = failure("kiss-of-death from the server (" + code + ")");
        kiss.kissCode = code;
        return kiss;
    }
    if (stratum > 15) return failure("server is not synchronised (stratum " + std::to_string(stratum) + ")");
    if (leap == 3) return failure("server clock is not synchronised (leap indicator 3)");
    uint32_t seconds = readBigEndian32(data + 40);
    uint32_t fraction = readBigEndian32(data + 44);
    if (seconds == 0 && fraction == 0) return failure("reply has no transmit time");
    NtpResult ok;
    ok.ok = true;
    ok.unixMillis = ntpTimestampToUnixMillis(seconds, fraction);
    return ok;
}

NtpResult queryNtpServer(std::string_view server, int timeoutMillis) {
    std::string host, port;
    if (!splitHostPort(server, host, port)) return failure("no server address");

    addrinfo hints{};
    // Asking for AF_INET alone is what makes the copy into a sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    // The lookup comes before the socket exists, so timeoutMillis doesn't bound it.
    int rc = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
    if (rc != 0) return failure("cannot resolve " + host + ": " + ::gai_strerror(rc));
    if (found == nullptr) return failure("no address for " + host);
    // Only the first address found is tried; it is copied out so that the list can be freed before
    // the exchange.
    sockaddr_in address{};
    std::memcpy(&address, found->ai_addr, sizeof address);
    ::freeaddrinfo(found);

    SocketGuard socket{::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP)};
    if (socket.fd < 0) return failure(std::string("socket: ") + std::strerror(errno));
    timeval timeout{};
    // 1500 ms becomes 1 s and 500000 us. A zero timeval means no timeout to the socket, so
    // timeoutMillis has to be positive.
    timeout.tv_sec = timeoutMillis / 1000;
    timeout.tv_usec = (timeoutMillis % 1000) * 1000;
    ::setsockopt(socket.fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(socket.fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    // On a UDP socket this sends nothing: it fixes the peer, so recv takes datagrams from that
    // address alone.
    if (::connect(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return failure(std::string("connect: ") + std::strerror(errno));

    uint64_t transmitTimestamp = newTransmitTimestamp();
    auto request = ntpRequestPacket(transmitTimestamp);
    if (::send(socket.fd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size()))
        return failure(std::string("send: ") + std::strerror(errno));

    // Room for extension fields and a MAC, which are not read.
    uint8_t reply[512];
    ssize_t received = ::recv(socket.fd, reply, sizeof reply, 0);
    if (received < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return failure("no reply within " + std::to_string(timeoutMillis) + " ms");
        return failure(std::string("recv: ") + std::strerror(errno));
    }
    // An empty datagram is no error to recv; its size of 0 is refused as too short by the parser.
    return parseNtpReply(reply, static_cast<size_t>(received), transmitTimestamp);
}

void queryNtpServerAsync(std::string server, int timeoutMillis, std::function<void(NtpResult)> done) {
    // done is copied into the closure, not moved, because the handler below still needs it if the
    // thread can't start.
    auto body = [server, timeoutMillis, done] {
        NtpResult result;
        // An exception leaving a thread's function would end the program. done runs after this
        // try, so it must not throw.
        try {
            result = queryNtpServer(server, timeoutMillis);
        } catch (const std::exception& e) {
            result = failure(e.what());
        }
        if (done) done(std::move(result));
    };
    try {
        std::thread(std::move(body)).detach();
    } catch (const std::exception& e) {
        // Here done runs on the caller's thread, before this function returns.
        if (done) done(failure(std::string("cannot start the query thread: ") + e.what()));
    }
}

} // namespace platform

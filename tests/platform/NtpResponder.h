#pragma once
// A small NTP server on 127.0.0.1 with an ephemeral port, for tests. It answers each request as
// told: with a given time, not at all, with a kiss-of-death, with garbage, with another request's
// origin timestamp, or late.

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

class NtpResponder {
public:
    enum class Reply { Good, Silent, KissOfDeath, Garbage, ZeroTransmit, ClientMode, WrongOrigin };

    NtpResponder() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (fd_ < 0) throw std::runtime_error("socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("bind");
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~NtpResponder() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    NtpResponder(const NtpResponder&) = delete;
    NtpResponder& operator=(const NtpResponder&) = delete;

    uint16_t port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    int requests() const { return requests_; }

    void setReply(Reply reply) { reply_ = reply; }
    void setDelay(std::chrono::milliseconds delay) { delayMs_ = static_cast<int>(delay.count()); }
    // The code a kiss-of-death carries ("RATE" unless told); four characters. Set before replies.
    void setKissCode(const char* code) { std::memcpy(kissCode_, code, 4); }
    // The time the server reports, in milliseconds since 1970.
    void setTime(int64_t unixMillis) { unixMillis_ = unixMillis; }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            uint8_t buffer[512];
            sockaddr_in from{};
            socklen_t length = sizeof from;
            ssize_t n =
                ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (n <= 0) continue;
            ++requests_;
            Reply reply = reply_;
            if (reply == Reply::Silent) continue;
            if (int delay = delayMs_; delay > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            uint8_t out[48]{};
            size_t size = sizeof out;
            out[0] = 0x24; // version 4, mode 4 (server)
            out[1] = 2;    // stratum
            int64_t ms = unixMillis_;
            uint64_t seconds = static_cast<uint64_t>(ms / 1000 + 2208988800LL);
            // Rounded up, so the client's truncating read gives the same millisecond back.
            uint64_t fraction = ((static_cast<uint64_t>(ms % 1000) << 32) + 999) / 1000;
            put32(out + 40, static_cast<uint32_t>(seconds));
            put32(out + 44, static_cast<uint32_t>(fraction));
            // A server answers with the request's transmit timestamp as the reply's origin.
            if (n >= 48) std::memcpy(out + 24, buffer + 40, 8);
            switch (reply) {
            case Reply::KissOfDeath:
                out[1] = 0;
                std::memcpy(out + 12, kissCode_, 4);
                break;
            case Reply::Garbage:
                std::memcpy(out, "garbage!", 8);
                size = 8;
                break;
            case Reply::ZeroTransmit:
                put32(out + 40, 0);
                put32(out + 44, 0);
                break;
            case Reply::ClientMode:
                out[0] = 0x23;
                break;
            case Reply::WrongOrigin:
                out[31] ^= 0x01;
                break;
            default:
                break;
            }
            ::sendto(fd_, out, size, 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }
    static void put32(uint8_t* p, uint32_t v) {
        p[0] = static_cast<uint8_t>(v >> 24);
        p[1] = static_cast<uint8_t>(v >> 16);
        p[2] = static_cast<uint8_t>(v >> 8);
        p[3] = static_cast<uint8_t>(v);
    }

    int fd_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<Reply> reply_{Reply::Good};
    std::atomic<int> delayMs_{0};
    std::atomic<int64_t> unixMillis_{1'800'000'000'000};
    char kissCode_[4] = {'R', 'A', 'T', 'E'};
};

} // namespace testsupport

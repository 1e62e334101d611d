#pragma once
// Replies a hostile or broken server sends, for the limits of the game's clients: a body without
// end, made as it goes so the test holds no more than one chunk of it, and a body that trickles.
// Both stop by themselves (at a bound, or when the client hangs up).

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace testsupport {

// Bytes a flood sends at most, should a client never hang up: far past every limit under test.
inline constexpr size_t kFloodBoundBytes = size_t{512} << 20;

// `head` once, then `filler` over and over: a JSON reply can open a string and never close it.
inline httplib::Server::Handler floodReply(std::string head, std::string filler, int status = 200,
                                           std::shared_ptr<std::atomic<size_t>> sent = nullptr) {
    return [head = std::move(head), filler = std::move(filler), status, sent](const httplib::Request&,
                                                                              httplib::Response& res) {
        res.status = status;
        auto count = std::make_shared<size_t>(0);
        res.set_chunked_content_provider(
            "application/json", [head, filler, count, sent](size_t, httplib::DataSink& sink) {
                // An empty chunk would end the reply.
                const std::string& piece = *count == 0 && !head.empty() ? head : filler;
                if (*count >= kFloodBoundBytes || !sink.write(piece.data(), piece.size())) {
                    sink.done();
                    return false;
                }
                *count += piece.size();
                if (sent) sent->store(*count);
                return true;
            });
    };
}

inline std::string fillerOf(char c) {
    return std::string(64 * 1024, c);
}

// One byte every `every`, up to `bytes` of them.
inline httplib::Server::Handler trickleReply(std::chrono::milliseconds every, size_t bytes) {
    return [every, bytes](const httplib::Request&, httplib::Response& res) {
        auto count = std::make_shared<size_t>(0);
        res.set_chunked_content_provider("text/plain",
                                         [every, bytes, count](size_t, httplib::DataSink& sink) {
                                             std::this_thread::sleep_for(every);
                                             if (++*count > bytes || !sink.write("7", 1)) {
                                                 sink.done();
                                                 return false;
                                             }
                                             return true;
                                         });
    };
}

// The process's peak resident memory in MB since the last reset.
inline void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
// A line of /proc/self/status ("VmHWM:", "VmRSS:") in MB.
inline long statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == field) {
            long kb = 0;
            status >> kb;
            return kb / 1024;
        }
    return -1;
}
inline long peakMemoryMegabytes() {
    return statusMegabytes("VmHWM:");
}
inline long currentMemoryMegabytes() {
    return statusMegabytes("VmRSS:");
}

} // namespace testsupport

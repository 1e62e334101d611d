#include "foundation/remotelog/WebDebugLogger.h"

#include "platform/http/HttpClient.h"

#include <memory>

namespace {
constexpr double kPostTimeoutSeconds = 10.0;
// The server's answer is never read; a short one is all it need send.
constexpr size_t kReplyMaxBytes = 16u << 10;
} // namespace

void WebDebugLogger::sendLog(std::string_view logURL, std::string_view requestJSON) {
    startRoutine(makeRequest(std::string(logURL), std::string(requestJSON)));
}

engine::Routine WebDebugLogger::makeRequest(std::string logURL, std::string requestJSON) {
    platform::HttpOptions options;
    options.headers = {"Content-Type: application/json"};
    options.maxBodyBytes = kReplyMaxBytes;
    std::shared_ptr<platform::HttpCall> call =
        platform::HttpClient::shared().post(logURL, asciiBody(requestJSON), options, kPostTimeoutSeconds);
    while (!call->isDone())
        co_await engine::WaitFrame{};
    // The outcome is read and let go: no retry and no report.
    (void)call->response().error;
}

std::string WebDebugLogger::asciiBody(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out.push_back(static_cast<char>(byte));
            continue;
        }
        out.push_back('?');
        // Skip the continuation bytes of the same character.
        while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
            ++i;
    }
    return out;
}

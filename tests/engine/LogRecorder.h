/*
 * The listener is added on construction and removed on destruction, and in between each message is
 * copied into lines, where a test can count or search it. The earlier stderr setting is put back
 * at the end, so recorders can be nested if they end in reverse order.
 */
#pragma once
// Records engine log lines for one scope and keeps them off stderr.

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace enginetest {

class LogRecorder {
public:
    struct Line {
        engine::LogType type;
        std::string message;
    };

    // The old setting is read in the initializer list, before the body turns stderr off.
    LogRecorder() : wasOn_(engine::Log::stderrEnabled()) {
        engine::Log::setStderrEnabled(false);
        token_ = engine::Log::addListener(
            [this](std::string_view message, std::string_view, engine::LogType type) {
                // The message is a view that may not outlive the callback, so its text is copied.
                lines.push_back({type, std::string(message)});
            });
    }
    ~LogRecorder() {
        engine::Log::removeListener(token_);
        engine::Log::setStderrEnabled(wasOn_);
    }
    // The listener holds this object's address, and a copy would remove the same token a second
    // time.
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    int count(engine::LogType type) const {
        int n = 0;
        for (const auto& line : lines)
            n += line.type == type;
        return n;
    }
    bool contains(engine::LogType type, const std::string& part) const {
        for (const auto& line : lines)
            if (line.type == type && line.message.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<Line> lines;

private:
    bool wasOn_;
    int token_ = 0;
};

} // namespace enginetest

/*
 * Buffers serialised records in a shared state and appends them to the file in one batch. The
 * first append after a write posts a later-frame task, and further appends join its batch. The
 * task holds the state weakly, so once the destructor has written what is left, a task still
 * queued does nothing.
 */
#include "platform/analytics/JsonLinesFile.h"

#include "engine/core/Log.h"
#include "platform/cloud/LaterFrame.h"
#include "platform/time/SystemClock.h"

#include <fstream>
#include <system_error>

namespace platform {

struct JsonLinesFile::State {
    std::filesystem::path path;
    std::vector<std::string> pending;
    bool flushPosted = false;
    bool failureReported = false;

    void write() {
        // Cleared before the empty check, so the next append posts a task again even if flush()
        // has already emptied the list.
        flushPosted = false;
        if (pending.empty()) return;
        std::error_code error;
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary | std::ios::app);
        if (out) {
            for (const std::string& line : pending) {
                out.write(line.data(), static_cast<std::streamsize>(line.size()));
                out.put('\n');
            }
            out.flush();
        }
        // The stream also tests false when a write or the flush fails, not only the opening. The
        // flag is never reset, so each object logs at most one error.
        if (!out && !failureReported) {
            failureReported = true;
            engine::Log::error("[JsonLinesFile] Could not append to " + path.string() +
                               "; its events are dropped");
        }
        pending.clear();
    }
};

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : state(std::make_shared<State>()) {
    state->path = std::move(path);
}

JsonLinesFile::~JsonLinesFile() {
    state->write();
}

void JsonLinesFile::append(nlohmann::json record) {
    // The record must be a JSON object (null turns into one); a "utcMillis" it already has is
    // overwritten.
    record["utcMillis"] = utcNowMillis();
    // Indent -1 gives compact output and line feeds inside text are escaped, so a record stays on
    // one line.
    state->pending.push_back(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // With 10,001 lines waiting, the oldest one goes.
    if (state->pending.size() > maxPendingLines)
        state->pending.erase(state->pending.begin(),
                             state->pending.begin() +
                                 static_cast<long>(state->pending.size() - maxPendingLines));
    if (state->flushPosted) return;
    state->flushPosted = true;
    std::weak_ptr<State> weak = state;
    LaterFrame::post([weak] {
        if (auto alive = weak.lock()) alive->write();
    });
}

void JsonLinesFile::flush() {
    state->write();
}

const std::filesystem::path& JsonLinesFile::path() const {
    return state->path;
}

size_t JsonLinesFile::pendingCount() const {
    return state->pending.size();
}

nlohmann::json JsonLinesFile::toJson(const AnalyticsParameters& parameters) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, value] : parameters) {
        if (const auto* number = std::get_if<int32_t>(&value))
            out[name] = *number;
        else if (const auto* text = std::get_if<std::string>(&value))
            out[name] = *text;
        else
            out[name] = nullptr;
    }
    return out;
}

} // namespace platform

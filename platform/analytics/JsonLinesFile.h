#pragma once
// An append-only file of JSON lines for the desktop analytics back ends. Adding a line never
// touches the disk: lines wait in memory and are appended together on the main thread on a later
// frame, or at once by flush() and when the file object goes. A file that cannot be written is
// reported once and its lines are dropped, so memory never grows without bound.

#include "platform/analytics/AnalyticsParameters.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class JsonLinesFile {
public:
    // Lines kept while waiting for a frame; older ones beyond it are dropped.
    static constexpr size_t maxPendingLines = 10'000;

    explicit JsonLinesFile(std::filesystem::path path);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // One record; "utcMillis" is added. Text that is not valid UTF-8 is written with
    // replacement characters.
    void append(nlohmann::json record);
    void flush();

    const std::filesystem::path& path() const;
    size_t pendingCount() const;

    static nlohmann::json toJson(const AnalyticsParameters& parameters);

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace platform

#include "tests/state/fuzz/FuzzTargets.h"

#include "state/time/CloudTime.h"

namespace fuzzing {

void httpTimeReply(const uint8_t* data, size_t size) {
    const std::optional<int64_t> millis = CloudTime::fallbackReplyMillis(asText(data, size));
    // Anything taken lies between 1970 and the end of the year 9999.
    if (millis) require(*millis >= 0 && *millis <= 253402300799000);
}

const std::vector<Target>& stateTargets() {
    static const std::vector<Target> all = {
        {"http_time_reply", httpTimeReply},
    };
    return all;
}

} // namespace fuzzing

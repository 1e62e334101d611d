#pragma once
// Replies as the HTTP client hands them on, for tests and fuzz targets that feed a reader directly.

#include "platform/net/HttpRequest.h"

#include <string>
#include <string_view>

namespace testsupport {

inline platform::HttpResponse httpReply(long status, std::string_view body) {
    platform::HttpResponse response;
    response.transportOk = true;
    response.status = status;
    response.body = std::string(body);
    return response;
}

// An error status picked by the body itself, so a fuzz target's error paths see varied statuses.
inline long errorStatusFor(std::string_view body) {
    return body.empty() ? 500 : 400 + static_cast<unsigned char>(body.back()) % 200;
}

} // namespace testsupport

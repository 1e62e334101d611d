/*
 * Checks an event by name, then by parameter count, and queues an accepted one as a JSON record;
 * refused events leave no line. Ok therefore means queued in memory, not yet on disk.
 */
#include "platform/analytics/JsonLinesEngineAnalytics.h"

#include <openssl/evp.h>

#include <cstdio>

namespace platform {
namespace {

// A 32-byte digest gives 64 lowercase digits, since %02x keeps a leading zero (byte 10 becomes
// "0a"). A failed digest gives an empty string.
std::string sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

} // namespace

JsonLinesEngineAnalytics::JsonLinesEngineAnalytics(std::filesystem::path file) : lines(std::move(file)) {}

AnalyticsResult JsonLinesEngineAnalytics::customEvent(std::string_view eventName,
                                                      const AnalyticsParameters& parameters) {
    if (eventName.empty() || eventName.starts_with(reservedPrefix)) return AnalyticsResult::InvalidData;
    // Ten parameters still pass; eleven do not.
    if (parameters.size() > maxParameters) return AnalyticsResult::TooManyItems;
    lines.append({{"call", "customEvent"},
                  {"event", std::string(eventName)},
                  {"parameters", JsonLinesFile::toJson(parameters)}});
    return AnalyticsResult::Ok;
}

void JsonLinesEngineAnalytics::setUserId(std::string_view userId) {
    lines.append({{"call", "setUserId"}, {"userIdSha256", sha256Hex(userId)}});
}

} // namespace platform

/*
 * Gives each analytics result a readable name that matches its enumerator.
 */
#include "platform/analytics/EngineAnalyticsService.h"

namespace platform {

std::string_view analyticsResultName(AnalyticsResult result) {
    switch (result) {
    case AnalyticsResult::Ok:
        return "Ok";
    case AnalyticsResult::NotInitialized:
        return "NotInitialized";
    case AnalyticsResult::AnalyticsDisabled:
        return "AnalyticsDisabled";
    case AnalyticsResult::TooManyItems:
        return "TooManyItems";
    case AnalyticsResult::SizeLimitReached:
        return "SizeLimitReached";
    case AnalyticsResult::InvalidData:
        return "InvalidData";
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new result has no name.
    return "Unknown";
}

} // namespace platform

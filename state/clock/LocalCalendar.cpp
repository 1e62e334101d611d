/*
 * Converts moments to local calendar dates, and local midnights back to moments, through the C
 * library's time-zone rules.
 */
#include "state/clock/LocalCalendar.h"

#include <ctime>

namespace LocalCalendar {

Date localDate(const DateTime& moment) {
    const std::time_t seconds = static_cast<std::time_t>(moment.unixSeconds());
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        gmtime_r(&seconds, &local);
    }
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int dateNumber(const DateTime& moment) {
    const Date d = localDate(moment);
    // 5 March 2024 gives 20240305, so a later date compares greater as a plain int.
    return d.year * 10000 + d.month * 100 + d.day;
}

DateTime localMidnight(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_isdst = -1; // let the zone's rules decide
    // mktime normalises overflowing days: 32 January becomes 1 February.
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return DateTime::fromCivil(year, month, day);
    return DateTime::fromUnixSeconds(static_cast<int64_t>(seconds));
}

} // namespace LocalCalendar

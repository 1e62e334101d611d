/*
 * Judges whether a network time is plausible by comparing it with the day of compilation. The day
 * is parsed from __DATE__ once and kept, unless a test has stored a nonzero day, which then takes
 * its place. CloudTime shows the reason text in its warnings and takes an empty one as acceptance.
 */
#include "state/time/BuildDate.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace builddate {
namespace {

std::atomic<int64_t> g_testDay{0};

constexpr int64_t kSecondsPerDay = 86400;
// The mean Gregorian year.
constexpr int64_t kSecondsPerYear = 31556952;

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080: 584388 + 135080 - 719468
    // = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// __DATE__ is "Mmm dd yyyy".
int64_t compiledDay() {
    static const int64_t day = [] {
        const char* text = __DATE__;
        static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
        const char* found = std::strstr(months, std::string(text, 3).c_str());
        const unsigned month = found != nullptr ? static_cast<unsigned>((found - months) / 3 + 1) : 1;
        unsigned dayOfMonth = 1;
        int year = 1970;
        // A day below 10 is padded with a space, which %u skips.
        std::sscanf(text + 4, "%u %d", &dayOfMonth, &year);
        return daysFromCivil(year, month, dayOfMonth) * kSecondsPerDay;
    }();
    return day;
}

} // namespace

int64_t dayUnixSeconds() {
    const int64_t test = g_testDay.load();
    return test != 0 ? test : compiledDay();
}

void setDayForTesting(int64_t unixSeconds) {
    g_testDay.store(unixSeconds);
}

std::string utcText(int64_t unixMillis) {
    const std::time_t seconds = static_cast<std::time_t>(unixMillis / 1000);
    std::tm parts{};
    if (::gmtime_r(&seconds, &parts) == nullptr) return std::to_string(unixMillis / 1000) + " s";
    char buffer[48];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S UTC", &parts);
    return buffer;
}

std::string whyImplausible(int64_t unixMillis) {
    const int64_t day = dayUnixSeconds();
    // The first ten characters are the date alone.
    const std::string buildDay = utcText(day * 1000).substr(0, 10);
    // A day of slack for the time zone the build's date was written in.
    if (unixMillis / 1000 < day - kSecondsPerDay) return "before this build's date (" + buildDay + ")";
    // Both limits are themselves accepted, since the comparisons are strict.
    if (unixMillis / 1000 > day + kPlausibleYearsAfterBuild * kSecondsPerYear)
        return "more than " + std::to_string(kPlausibleYearsAfterBuild) + " years after this build's date (" +
               buildDay + ")";
    return {};
}

} // namespace builddate

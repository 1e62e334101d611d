#pragma once
// The day this build was made, and the span of network times that can be true on it: a build
// can't run before the day it was made, and a time decades after it is a server gone wrong (or one
// that wants to hand out decades of time away) far more likely than a game still played.

#include <cstdint>
#include <string>

namespace builddate {

// 00:00 UTC of the day the build was compiled, in Unix seconds.
int64_t dayUnixSeconds();
// A clock of a test stands at another day: that day counts as the build's (0 gives the real one).
void setDayForTesting(int64_t unixSeconds);

constexpr int kPlausibleYearsAfterBuild = 20;

// Why a network time of unixMillis can't be right ("before this build's date (2026-12-30)", ...);
// empty when it may be.
std::string whyImplausible(int64_t unixMillis);

// "2026-12-30 14:05:09 UTC".
std::string utcText(int64_t unixMillis);

} // namespace builddate

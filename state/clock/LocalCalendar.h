#pragma once
// Calendar days in the device's time zone (the TZ rules of the process), for daily markers and
// reminder times.

#include "foundation/helpers/DateTime.h"

#include <cstdint>

namespace LocalCalendar {

struct Date {
    int year, month, day;
};

// The local calendar date of a moment.
Date localDate(const DateTime& moment);
// year * 10000 + month * 100 + day.
int dateNumber(const DateTime& moment);
// The moment of local midnight starting the given local date (days may be past the month's end).
DateTime localMidnight(int year, int month, int day);

} // namespace LocalCalendar

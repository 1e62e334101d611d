#pragma once
// A moment in UTC with millisecond resolution, and its one text form for stored data.
//
// The stored form is culture-free ISO 8601 to the second, "2026-12-17T08:30:00Z", so a save
// written under one device language reads back under any other. The reader also takes a space
// for the "T", a missing "Z", fractions of a second, and the fixed "MM/dd/yyyy HH:mm:ss" form.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DateTime {
    int64_t unixMillis = 0;

    static constexpr DateTime fromUnixMillis(int64_t ms) { return DateTime{ms}; }
    static constexpr DateTime fromUnixSeconds(int64_t s) { return DateTime{s * 1000}; }
    // 1970-01-01 00:00 UTC.
    static constexpr DateTime epoch() { return DateTime{0}; }
    static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Whole seconds, rounded toward negative infinity.
    int64_t unixSeconds() const;
    DateTime addSeconds(int64_t seconds) const { return DateTime{unixMillis + seconds * 1000}; }
    DateTime addMillis(int64_t ms) const { return DateTime{unixMillis + ms}; }

    std::string toInvariantString() const;
    static std::optional<DateTime> parseInvariant(std::string_view text);

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
};

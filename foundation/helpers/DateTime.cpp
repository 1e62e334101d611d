#include "foundation/helpers/DateTime.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int64_t kMillisPerDay = 86400000;

int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

struct Reader {
    std::string_view text;
    size_t pos = 0;

    bool atEnd() const { return pos >= text.size(); }
    bool take(char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // Exactly n digits, or between minDigits and n.
    bool number(int& out, size_t minDigits, size_t maxDigits) {
        size_t start = pos;
        int value = 0;
        while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9')
            value = value * 10 + (text[pos++] - '0');
        if (pos - start < minDigits) return false;
        out = value;
        return true;
    }
    void skipBlanks() {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
    }
};

bool validCivil(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    if (year < 1 || year > 9999 || hour > 23 || minute > 59 || second > 59) return false;
    return year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                          std::chrono::day{static_cast<unsigned>(day)}}
        .ok();
}

std::optional<DateTime> readTime(Reader& r, int year, int month, int day) {
    int hour = 0, minute = 0, second = 0;
    if (!r.number(hour, 1, 2) || !r.take(':') || !r.number(minute, 2, 2) || !r.take(':') ||
        !r.number(second, 2, 2))
        return std::nullopt;
    int millis = 0;
    if (r.take('.')) {
        size_t start = r.pos;
        int fraction = 0;
        if (!r.number(fraction, 1, 9)) return std::nullopt;
        size_t digits = r.pos - start;
        while (digits < 3) {
            fraction *= 10;
            ++digits;
        }
        while (digits > 3) {
            fraction /= 10;
            --digits;
        }
        millis = fraction;
    }
    r.take('Z');
    r.skipBlanks();
    if (!r.atEnd() || !validCivil(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime::fromCivil(year, month, day, hour, minute, second).addMillis(millis);
}

} // namespace

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    sys_days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                  std::chrono::day{static_cast<unsigned>(day)}};
    int64_t seconds =
        static_cast<int64_t>(days.time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 + second;
    return fromUnixSeconds(seconds);
}

int64_t DateTime::unixSeconds() const {
    return floorDiv(unixMillis, 1000);
}

std::string DateTime::toInvariantString() const {
    using namespace std::chrono;
    int64_t dayNumber = floorDiv(unixMillis, kMillisPerDay);
    int64_t msOfDay = unixMillis - dayNumber * kMillisPerDay;
    year_month_day ymd{sys_days{days{dayNumber}}};
    int64_t secondOfDay = msOfDay / 1000;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60));
    return text;
}

std::optional<DateTime> DateTime::parseInvariant(std::string_view text) {
    Reader r{text};
    r.skipBlanks();
    size_t start = r.pos;
    int a = 0;
    if (!r.number(a, 1, 4)) return std::nullopt;
    if (r.pos - start == 4 && r.take('-')) {
        int month = 0, day = 0;
        if (!r.number(month, 2, 2) || !r.take('-') || !r.number(day, 2, 2)) return std::nullopt;
        if (!r.take('T') && !r.take(' ')) return std::nullopt;
        r.skipBlanks();
        return readTime(r, a, month, day);
    }
    if (r.pos - start <= 2 && r.take('/')) {
        int day = 0, year = 0;
        if (!r.number(day, 1, 2) || !r.take('/') || !r.number(year, 4, 4) || !r.take(' '))
            return std::nullopt;
        r.skipBlanks();
        return readTime(r, year, a, day);
    }
    return std::nullopt;
}

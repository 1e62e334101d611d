/*
 * Writes a number either as a grouped whole number or, from the cutoff up, as the first digits of
 * its exponential text with the point moved. setDouble chooses the form and leaves its results in
 * buffer, needsName and exponent; numberName then looks the exponent up. Working on the printed
 * text keeps the kept digits free of further rounding, and the two static tables are built once,
 * on first use.
 */
#include "ui/numbers/FastLossyDoubleToString.h"

#include "ui/numbers/NumberNames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The largest decimal exponent a finite double can have.
constexpr int kLargestExponent = 308;
// Compared as text, which orders correctly because both sides have exactly three digits.
constexpr std::string_view kLastNamedExponent = "101";

std::string exponentKey(int e) {
    char text[8];
    std::snprintf(text, sizeof text, "E+%03d", e);
    return text;
}

// The default texts of the values that have no digits.
void appendNonFinite(std::string& out, double value) {
    if (std::isnan(value))
        out += "NaN";
    else
        out += value < 0 ? "-Infinity" : "Infinity";
}

// The nearest whole number with "," between groups of three (halves away from zero).
void appendGrouped(std::string& out, double value) {
    double whole = std::round(value);
    if (whole == 0) whole = 0; // no "-0" for small negative amounts
    // Room for the longest finite double, which has 309 digits, plus a minus sign and the
    // terminator.
    char digits[400];
    const int length = std::snprintf(digits, sizeof digits, "%.0f", whole);
    if (length <= 0) return;
    int start = 0;
    if (digits[0] == '-') {
        out += '-';
        start = 1;
    }
    const int count = length - start;
    for (int i = 0; i < count; ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 1234567 has seven
        // digits, so before index 1 (six left) and index 4 (three left).
        if (i > 0 && (count - i) % 3 == 0) out += ',';
        out += digits[start + i];
    }
}

// The number as "d.ddddddddddddE+ddd": twelve decimals and at least three exponent digits.
int formatExponential(char* out, size_t size, double value) {
    char raw[40];
    const int length = std::snprintf(raw, sizeof raw, "%.12E", value);
    if (length <= 0) return 0;
    const char* e = std::find(raw, raw + length, 'E');
    if (e == raw + length || e + 2 > raw + length) return std::snprintf(out, size, "%s", raw);
    const int mantissaLength = static_cast<int>(e - raw);
    const char sign = e[1];
    // The C library may print only two exponent digits. Reading the number and writing it back
    // with three turns E+07 into E+007, the form of the table keys.
    const int exponentValue = std::atoi(e + 2);
    return std::snprintf(out, size, "%.*sE%c%03d", mantissaLength, raw, sign, exponentValue);
}

} // namespace

const std::unordered_map<std::string, int>& FastLossyDoubleToString::shiftMap() {
    static const std::unordered_map<std::string, int> table = [] {
        std::unordered_map<std::string, int> t;
        for (int e = 0; e <= kLargestExponent; ++e)
            t.emplace(exponentKey(e), e % 3);
        return t;
    }();
    return table;
}

const std::unordered_map<std::string, std::string>& FastLossyDoubleToString::nameMap() {
    static const std::unordered_map<std::string, std::string> table = [] {
        std::unordered_map<std::string, std::string> t;
        for (int e = 0; e <= kLargestExponent; ++e) {
            std::string key = exponentKey(e);
            // Three exponents share a name: 6, 7 and 8 all fall into group 2.
            const size_t group = static_cast<size_t>(e / 3);
            std::string name =
                group < numbernames::kGroupNames.size() ? std::string(numbernames::kGroupNames[group]) : key;
            t.emplace(std::move(key), std::move(name));
        }
        return t;
    }();
    return table;
}

FastLossyDoubleToString::FastLossyDoubleToString(double nameCutoff, int decimals)
    : cutoffForName(nameCutoff), precision(decimals) {
    buffer.reserve(15);
    exponent.reserve(5);
}

void FastLossyDoubleToString::setDouble(double theNumber) {
    buffer.clear();
    // Must precede the cutoff test: NaN compares false with everything and would go on to the
    // exponential form.
    if (!std::isfinite(theNumber)) {
        appendNonFinite(buffer, theNumber);
        needsName = false;
        return;
    }
    // Negative amounts also end here with a cutoff above zero, whatever their size. exponent keeps
    // its old value on this path, which is why numberName depends on needsName.
    if (theNumber < cutoffForName) {
        appendGrouped(buffer, theNumber);
        needsName = false;
        return;
    }
    needsName = true;
    char text[48];
    const int length = formatExponential(text, sizeof text, theNumber);
    const std::string_view written(text, static_cast<size_t>(std::max(length, 0)));
    // The last five characters are the table key: 12345678 is written as 1.234567800000E+007 and
    // leaves E+007.
    exponent.assign(written.substr(written.size() >= 5 ? written.size() - 5 : 0));

    int shift = 0;
    // Past the last named exponent the shift stays 0, because the name is then the exponent
    // itself: 1.5E+102 shows 1.500 beside E+102.
    if (exponent.size() == 5 && std::string_view(exponent).substr(2) <= kLastNamedExponent) {
        // Only positive exponents have a shift; a negative one keeps the plain mantissa.
        const auto& shifts = shiftMap();
        if (auto found = shifts.find(exponent); found != shifts.end()) shift = found->second;
    }
    shiftDoubleString(written, shift, precision);
}

// The reference can point at the exponent member, whose text changes with a later setDouble: copy
// it if it has to last.
const std::string& FastLossyDoubleToString::numberName() const {
    const auto& names = nameMap();
    if (auto found = names.find(exponent); found != names.end()) return found->second;
    return exponent;
}

void FastLossyDoubleToString::shiftDoubleString(std::string_view doubleString, int shiftPointBy,
                                                int precision) {
    // Never copy the exponent into the digits, whatever the precision.
    const std::string_view mantissa =
        doubleString.substr(0, std::min(doubleString.find('E'), doubleString.size()));
    if (mantissa.empty()) return;
    if (shiftPointBy <= 0) {
        // The 2 stands for the leading digit and the point: precision 3 keeps five characters,
        // such as 1.234.
        const size_t keep = static_cast<size_t>(std::max(precision, 0)) + 2;
        buffer.append(mantissa.substr(0, std::min(keep, mantissa.size())));
        return;
    }
    buffer += mantissa[0];
    int copiedBeforePoint = 0;
    int copiedAfterPoint = 0;
    bool pointPlaced = false;
    // Starts past the leading digit and the old point, so the mantissa must have exactly one digit
    // before its point. With precision 3, 1.2345678 shifted by 1 gives 12.345 and shifted by 2
    // gives 123.456.
    for (size_t i = 2; i < mantissa.size(); ++i) {
        if (!pointPlaced && copiedBeforePoint == shiftPointBy) {
            buffer += '.';
            pointPlaced = true;
        }
        if (pointPlaced) {
            if (copiedAfterPoint >= precision) break;
            ++copiedAfterPoint;
        } else {
            ++copiedBeforePoint;
        }
        buffer += mantissa[i];
    }
}

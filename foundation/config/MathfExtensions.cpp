/*
 * Reads numbers, flags and vectors from text and writes floats back, independent of the process
 * locale. Numeric text goes through scanNumber, which reduces it to a sign, significant digits and
 * a power of ten; toInteger or toFloating then builds the value from those parts. The try methods
 * report unreadable text as none, and the scalar parse methods put the caller's default in place
 * of it. Vectors are split at commas first and then read part by part.
 */
#include "foundation/config/MathfExtensions.h"

#include "foundation/config/CaseInsensitive.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The generic currency sign of the invariant culture, in UTF-8.
constexpr std::string_view kCurrencySign = "\xC2\xA4";

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool isWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as read: value = (negative ? -1 : 1) * 0.<digits> * 10^scale. digits has no leading and
// no trailing zeros; it is empty for zero.
struct ScannedNumber {
    bool negative = false;
    std::string digits;
    int64_t scale = 0;
};

// One pass over the text in the order the invariant culture accepts its parts:
//   [ws] [sign | "("] [currency] [ws] digits [, digits]* [. digits] [e [sign] digits] [ws]
//   [sign] [")"] [currency] [ws]
// with white space allowed between the leading parts except directly after a sign.
std::optional<ScannedNumber> scanNumber(std::string_view s) {
    ScannedNumber out;
    size_t p = 0;
    const size_t n = s.size();
    bool sign = false, parens = false, currency = false;

    while (p < n) {
        char ch = s[p];
        // White space after a sign ends the prefix unless a currency sign came too, so "- 5" and
        // "( 5)" find no digit next and fail.
        if (isWhite(ch) && !(sign && !currency)) {
            ++p;
        } else if (!sign && (ch == '+' || ch == '-')) {
            sign = true;
            out.negative = ch == '-';
            ++p;
        } else if (!sign && ch == '(') {
            // A parenthesis takes the place of the sign, so "(5)" is -5 and a second sign before
            // or after the number is refused.
            sign = parens = true;
            out.negative = true;
            ++p;
        } else if (!currency && s.substr(p).starts_with(kCurrencySign)) {
            currency = true;
            p += kCurrencySign.size();
        } else {
            break;
        }
    }

    bool digitsSeen = false, decimal = false, nonZero = false;
    while (p < n) {
        char ch = s[p];
        if (isDigit(ch)) {
            digitsSeen = true;
            // Leading zeros are not stored. "12.5" gives digits "125" and scale 2; in "0.05" the
            // zero after the point lowers the scale, giving "5" and -1, which is 0.5 * 10^-1.
            if (ch != '0' || nonZero) {
                out.digits.push_back(ch);
                nonZero = true;
                if (!decimal) ++out.scale;
            } else if (decimal) {
                --out.scale;
            }
        } else if (ch == '.' && !decimal) {
            decimal = true;
        } else if (ch == ',' && digitsSeen && !decimal) {
            // thousands separator: carries no value
        } else {
            break;
        }
        ++p;
    }
    if (!digitsSeen) return std::nullopt;

    if (p < n && (s[p] == 'e' || s[p] == 'E')) {
        size_t mark = p++;
        bool negativeExponent = false;
        if (p < n && s[p] == '+')
            ++p;
        else if (p < n && s[p] == '-') {
            negativeExponent = true;
            ++p;
        }
        if (p < n && isDigit(s[p])) {
            int64_t exponent = 0;
            while (p < n && isDigit(s[p])) {
                exponent = exponent * 10 + (s[p] - '0');
                ++p;
                // Stopping here also keeps the sum from overflowing on a long run of digits; the
                // remaining digits are consumed so that they do not fail the number.
                if (exponent > 1000) { // far beyond every type's range: the value is 0 or infinite
                    exponent = 9999;
                    while (p < n && isDigit(s[p]))
                        ++p;
                }
            }
            out.scale += negativeExponent ? -exponent : exponent;
        } else {
            p = mark; // "5e" is not an exponent; the 'e' then fails the number
        }
    }

    while (p < n) {
        char ch = s[p];
        if (isWhite(ch)) {
            // White space is allowed anywhere in the tail, and a sign may follow the digits if
            // none came before them: "5-" is -5.
            ++p;
        } else if (!sign && (ch == '+' || ch == '-')) {
            sign = true;
            out.negative = ch == '-';
            ++p;
        } else if (ch == ')' && parens) {
            parens = false;
            ++p;
        } else if (!currency && s.substr(p).starts_with(kCurrencySign)) {
            currency = true;
            p += kCurrencySign.size();
        } else {
            break;
        }
    }
    // Still set when the opening parenthesis was never closed, as in "(5".
    if (parens) return std::nullopt;
    while (p < n && s[p] == '\0')
        ++p; // trailing NULs are tolerated, as the culture's parser does
    if (p != n) return std::nullopt;

    // Zeros after the point have lowered the scale of a text like "0.000"; zero is always left
    // with empty digits and scale 0.
    if (!nonZero) out.scale = 0;
    // Without this "12.0" would keep three digits at scale 2, and toInteger would take it for a
    // fraction.
    while (!out.digits.empty() && out.digits.back() == '0')
        out.digits.pop_back();
    return out;
}

// Whole numbers only, within [-(2^(bits-1)), 2^(bits-1) - 1].
template <class Int> std::optional<Int> toInteger(const ScannedNumber& number) {
    if (number.digits.empty()) return Int{0};
    constexpr int precision = std::numeric_limits<Int>::digits10 + 1; // 10 or 19 decimal digits
    // More digits than the scale means a fraction: "12.5" has 3 digits at scale 2 and is refused,
    // while "1.5e1" has 2 at scale 2 and gives 15. The precision test also bounds the loop below.
    if (number.scale > precision || static_cast<int64_t>(number.digits.size()) > number.scale)
        return std::nullopt;
    uint64_t magnitude = 0;
    for (int64_t i = 0; i < number.scale; ++i) {
        // Positions past the stored digits are the zeros stripped by the scan: "1500" arrives as
        // "15" with scale 4.
        int digit =
            i < static_cast<int64_t>(number.digits.size()) ? number.digits[static_cast<size_t>(i)] - '0' : 0;
        if (magnitude > (std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(digit)) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<uint64_t>(digit);
    }
    // The negative range reaches one further: for a 32-bit int the limit is 2147483647, or
    // 2147483648 with a minus.
    const uint64_t limit =
        static_cast<uint64_t>(std::numeric_limits<Int>::max()) + (number.negative ? 1u : 0u);
    if (magnitude > limit) return std::nullopt;
    if (!number.negative) return static_cast<Int>(magnitude);
    // -(2^63) has no positive counterpart: negate in unsigned arithmetic.
    return static_cast<Int>(static_cast<int64_t>(0u - magnitude));
}

// Takes the words the scan refuses: "infinity" with an optional sign, and "nan", in any case. The
// sign must touch the word, and it makes no difference for NaN.
template <class Float> std::optional<Float> specialFloat(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && isWhite(s[a]))
        ++a;
    while (b > a && (isWhite(s[b - 1]) || s[b - 1] == '\0'))
        --b;
    std::string_view t = s.substr(a, b - a);
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    if (equalsIgnoringCase(t, "infinity"))
        return negative ? -std::numeric_limits<Float>::infinity() : std::numeric_limits<Float>::infinity();
    if (equalsIgnoringCase(t, "nan")) return std::numeric_limits<Float>::quiet_NaN();
    return std::nullopt;
}

template <class Float> std::optional<Float> toFloating(std::string_view raw) {
    std::optional<ScannedNumber> number = scanNumber(raw);
    if (!number) return specialFloat<Float>(raw);
    Float value = 0;
    if (!number->digits.empty()) {
        // Rebuilt in a plain form such as "0.125e2", because from_chars knows nothing of currency
        // signs, separators or parentheses.
        std::string text = "0." + number->digits + "e" + std::to_string(number->scale);
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        (void)end;
        // from_chars leaves the value untouched when out of range, so the scale tells too large
        // from too small: "1e400" becomes infinity, "1e-400" becomes 0.
        if (ec == std::errc::result_out_of_range)
            value = number->scale > 0 ? std::numeric_limits<Float>::infinity() : Float{0};
        else if (ec != std::errc())
            return std::nullopt;
    }
    return number->negative ? -value : value;
}

std::vector<std::string_view> splitAtComma(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

} // namespace

// None covers three cases: not a number, a fraction, and a value outside the range of int.
std::optional<int> MathfExtensions::tryParseInt(std::string_view raw) {
    auto number = scanNumber(raw);
    return number ? toInteger<int>(*number) : std::nullopt;
}

std::optional<int64_t> MathfExtensions::tryParseLong(std::string_view raw) {
    auto number = scanNumber(raw);
    return number ? toInteger<int64_t>(*number) : std::nullopt;
}

std::optional<float> MathfExtensions::tryParseFloat(std::string_view raw) {
    return toFloating<float>(raw);
}
std::optional<double> MathfExtensions::tryParseDouble(std::string_view raw) {
    return toFloating<double>(raw);
}

int MathfExtensions::parseInt(Text raw, int defaultInt) {
    if (!raw) return defaultInt;
    return tryParseInt(*raw).value_or(defaultInt);
}

int64_t MathfExtensions::parseLong(Text raw, int64_t defaultLong) {
    if (!raw) return defaultLong;
    return tryParseLong(*raw).value_or(defaultLong);
}

float MathfExtensions::parseFloat(Text raw, float defaultFloat) {
    if (!raw) return defaultFloat;
    std::optional<float> value = tryParseFloat(*raw);
    // NaN is replaced by the default, since it would spread through later arithmetic; infinity is
    // passed on.
    return value && !std::isnan(*value) ? *value : defaultFloat;
}

double MathfExtensions::parseDouble(Text raw, double defaultDouble) {
    if (!raw) return defaultDouble;
    return tryParseDouble(*raw).value_or(defaultDouble);
}

// Looks at the first character, plus the length for 't': "yes", "Y", "1" and "true" are true, "t"
// is false. The default applies to missing or empty text; other text gives false, even with a
// default of true.
bool MathfExtensions::parseBool(Text raw, bool defaultBool) {
    if (!raw || raw->empty()) return defaultBool;
    char first = asciiLower((*raw)[0]);
    return first == 'y' || first == '1' || (first == 't' && raw->size() == 4);
}

engine::Vector2 MathfExtensions::parseVector2(Text raw) {
    if (!raw || raw->empty()) return engine::Vector2::zero();
    auto parts = splitAtComma(*raw);
    // The count must match exactly, or the whole vector is zero; a part that does not read makes
    // just its own component 0, so "1,x" gives (1, 0).
    if (parts.size() != 2) return engine::Vector2::zero();
    return {parseFloat(parts[0], 0), parseFloat(parts[1], 0)};
}

engine::Vector3 MathfExtensions::parseVector3(Text raw) {
    if (!raw || raw->empty()) return engine::Vector3::zero();
    auto parts = splitAtComma(*raw);
    if (parts.size() != 3) return engine::Vector3::zero();
    return {parseFloat(parts[0], 0), parseFloat(parts[1], 0), parseFloat(parts[2], 0)};
}

engine::Vector3 MathfExtensions::Map(const engine::Vector3& value, const engine::Vector3& istart,
                                     const engine::Vector3& istop, const engine::Vector3& ostart,
                                     const engine::Vector3& ostop) {
    return {Map(value.x, istart.x, istop.x, ostart.x, ostop.x),
            Map(value.y, istart.y, istop.y, ostart.y, ostop.y),
            Map(value.z, istart.z, istop.z, ostart.z, ostop.z)};
}

std::string MathfExtensions::formatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    // These spellings are ones that specialFloat reads back.
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // to_chars, unlike printf, ignores the process locale: "." stays the decimal point.
    char buffer[32];
    // Seven significant digits: 0.5 gives "0.5" and a third gives "0.3333333". Large values switch
    // to an exponent, so 1e10 comes out as "1e+10" and leaves as "1E+10".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

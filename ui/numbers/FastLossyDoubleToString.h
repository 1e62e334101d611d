#pragma once
// Short on-screen text for numbers that change every frame. Below the cutoff the whole number is
// printed with group separators (999,999); from the cutoff up a few digits are kept and the
// magnitude is named separately (12.345 and "million"). Digits past the kept ones are dropped,
// never rounded into them. One buffer is reused and the names come from fixed tables, so a call
// allocates next to nothing. Not for sharing between threads.

#include <string>
#include <string_view>
#include <unordered_map>

class FastLossyDoubleToString {
public:
    FastLossyDoubleToString(double nameCutoff, int decimals);

    void setDouble(double theNumber);
    // The digits of the last number.
    const std::string& digits() const { return buffer; }
    // The magnitude's name of the last number; meaningful only when needsName is true. An exponent
    // the tables do not know (a negative one, reachable only with a cutoff below 1) names itself.
    const std::string& numberName() const;
    // Appends the mantissa of an "E12" text with its point moved right by shiftPointBy (0 to 2)
    // and precision digits after it.
    void shiftDoubleString(std::string_view doubleString, int shiftPointBy, int precision);

    // For every exponent text "E+000" to "E+308": the exponent mod 3, and the name of its group
    // ("E+102" and above name themselves).
    static const std::unordered_map<std::string, int>& shiftMap();
    static const std::unordered_map<std::string, std::string>& nameMap();

    std::string exponent;
    bool needsName = false;
    double cutoffForName = 0;
    int precision = 0;
    std::string buffer;
};

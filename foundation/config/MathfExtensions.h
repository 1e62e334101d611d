#pragma once
// The tolerant number readers shared by the configuration store, the script commands, the
// build-time flags and the player state store, and a few small numeric operations.
//
// Numbers are read the way the game's configuration has always been written: invariant culture
// with every number style allowed. That is: white space around the number; one sign, leading or
// trailing, or parentheses for a negative number; "." as the decimal point; "," as a thousands
// separator anywhere in the integer part (so "1,5" reads as 15); an exponent ("1e3", "2.5E-2");
// the generic currency sign "\u00a4". An integer reads only when its value is whole ("2.0" reads
// as 2, "2.5" does not) and fits the type. Floating-point readers also take "Infinity" and "NaN"
// spelled in any case.

#include "engine/core/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class MathfExtensions {
public:
    // A text that may be none. std::string, std::string_view, C strings and
    // std::optional<std::string> all convert to it.
    using Text = std::optional<std::string_view>;

    static int parseInt(Text raw, int defaultInt);
    static int64_t parseLong(Text raw, int64_t defaultLong);
    // A text that reads as not-a-number gives the default.
    static float parseFloat(Text raw, float defaultFloat);
    // Unlike parseFloat, a not-a-number text gives not-a-number.
    static double parseDouble(Text raw, double defaultDouble);
    // true when the lower-cased text begins with 'y' or '1', or begins with 't' and has exactly four
    // characters; the default for none and the empty text; false otherwise.
    static bool parseBool(Text raw, bool defaultBool);

    // The same readers without a default: none when the text does not read.
    static std::optional<int> tryParseInt(std::string_view raw);
    static std::optional<int64_t> tryParseLong(std::string_view raw);
    static std::optional<float> tryParseFloat(std::string_view raw);
    static std::optional<double> tryParseDouble(std::string_view raw);

    // "x,y" and "x,y,z"; any other number of parts, none or an empty text gives the zero vector.
    static engine::Vector2 parseVector2(Text raw);
    static engine::Vector3 parseVector3(Text raw);

    static double lerpDouble(double start, double end, double lerpValue) {
        return start + (end - start) * lerpValue;
    }
    static float Map(float value, float istart, float istop, float ostart, float ostop) {
        return ostart + (ostop - ostart) * ((value - istart) / (istop - istart));
    }
    static engine::Vector3 Map(const engine::Vector3& value, const engine::Vector3& istart,
                               const engine::Vector3& istop, const engine::Vector3& ostart,
                               const engine::Vector3& ostop);

    // The default text of a float: general format with up to seven significant digits ("0.5",
    // "12", "1E-05", "1.234568E+08"), as values written into the configuration store read.
    static std::string formatFloat(float value);
};

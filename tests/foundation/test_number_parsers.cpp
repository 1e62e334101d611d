// The number readers accept exactly what the invariant culture accepts with every number style.

#include "foundation/config/MathfExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// One text and what both integer readers must make of it. The whole value decides, not the
// spelling: "250e-1" is 25 and is read, "25e-1" is 2.5 and is refused. Parentheses mean a negative
// number and exclude a sign inside them, and a sign may stand before or after the digits but not
// in both places.
struct IntCase {
    const char* text;
    // Held in 64 bits so that it can be compared with either reader, but a value here must fit 32
    // bits, or the narrower reader would rightly refuse the text. Texts that only one of them
    // takes belong in the range test below.
    std::optional<int64_t> value; // none: refused
};

// Shared by the 32- and 64-bit readers (values chosen to fit both).
const IntCase kIntegerCases[] = {
    {"0", 0},
    {"42", 42},
    {"-17", -17},
    {"+5", 5},
    {"  12  ", 12},
    {"\t\n12\r", 12},
    {"1,000", 1000},
    {"1,,0,00", 1000}, // separators carry no value wherever they stand in the integer part
    {"1,", 1},
    {",1", std::nullopt}, // a separator needs a digit before it
    {"(3)", -3},
    {"( 3)", std::nullopt},
    {"(-3)", std::nullopt},
    {"(3", std::nullopt},
    {"7-", -7},
    {"7+", 7},
    {"-7-", std::nullopt},
    {"- 7", std::nullopt}, // no blank directly after a sign
    {"7 -", -7},
    {"2.0", 2},
    {"2.", 2},
    {"2.5", std::nullopt},
    {".0", 0},
    {"1e3", 1000},
    {"1E+3", 1000},
    {"25e-1", std::nullopt},
    {"250e-1", 25},
    {"1.5e1", 15},
    {"5e", std::nullopt},
    {"e5", std::nullopt},
    {"\xC2\xA4"
     "5",
     5}, // the generic currency sign
    {"5\xC2\xA4", 5},
    {"-\xC2\xA4 5", -5},
    {"12abc", std::nullopt},
    {"abc", std::nullopt},
    {"", std::nullopt},
    {" ", std::nullopt},
    {".", std::nullopt},
    {"-", std::nullopt},
    {"0x10", std::nullopt},
    {"1 000", std::nullopt},
    {"1.000,5", std::nullopt},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483648LL},
    {"000000000000000000042", 42}, // leading zeros are not digits of the value
};

TEST(NumberParsers, IntegersReadAsTheInvariantCultureReadsThem) {
    for (const IntCase& c : kIntegerCases) {
        // The quotes make leading and trailing blanks visible in a failure message, which several
        // rows differ by.
        SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
        std::optional<int> asInt = MathfExtensions::tryParseInt(c.text);
        std::optional<int64_t> asLong = MathfExtensions::tryParseLong(c.text);
        // These two checks must stop the test when they fail: past them, a value in the table
        // guarantees that both results hold one and may be dereferenced.
        ASSERT_EQ(asInt.has_value(), c.value.has_value());
        ASSERT_EQ(asLong.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(*asInt, *c.value);
            EXPECT_EQ(*asLong, *c.value);
        }
    }
}

TEST(NumberParsers, TrailingNulsAreTolerated) {
    // The length is given because a view made from the bare literal would end at the first NUL and
    // never show the others to the reader. NULs are accepted only at the very end; a character
    // after one makes the text unreadable.
    EXPECT_EQ(MathfExtensions::tryParseInt(std::string_view("5\0\0", 3)), 5);
    EXPECT_EQ(MathfExtensions::tryParseInt(std::string_view("5\0x", 3)), std::nullopt);
}

TEST(NumberParsers, IntegersOutsideTheirTypeAreRefused) {
    struct Case {
        const char* text;
        // Whether the 32-bit and the 64-bit reader accept the text. No row is taken by the
        // narrower one, so the first flag is false throughout.
        bool int32, int64;
    };
    // The limits are tried from both sides: 9223372036854775807 is the last value 64 bits hold and
    // the next one is refused. An exponent is worked out before the range is judged, so 1e10
    // passes for 64 bits and 1e19 does not.
    const Case cases[] = {
        {"2147483648", false, true},
        {"-2147483649", false, true},
        {"9223372036854775807", false, true},
        {"-9223372036854775808", false, true},
        {"9223372036854775808", false, false},
        {"99999999999999999999", false, false},
        {"1e10", false, true},
        {"1e19", false, false},
        {"1e9999", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MathfExtensions::tryParseInt(c.text).has_value(), c.int32);
        EXPECT_EQ(MathfExtensions::tryParseLong(c.text).has_value(), c.int64);
    }
    // The magnitude of this value is one more than the largest positive int64_t, so a reader that
    // built the positive number first and then negated it would overflow.
    EXPECT_EQ(MathfExtensions::tryParseLong("-9223372036854775808"), std::numeric_limits<int64_t>::min());
}

TEST(NumberParsers, FloatingPointReadsAsTheInvariantCultureReadsIt) {
    struct Case {
        const char* text;
        // Empty means refused. An overflow is not a refusal here, unlike with the integers.
        std::optional<double> value;
    };
    // The comma groups digits and is never a decimal mark, so "1,5" is 15. Values too large become
    // infinity with their sign, and values too small become 0. Infinity is also read as a word in
    // either case, but the short form "inf" is not.
    const Case cases[] = {
        {"1.5", 1.5},
        {"1,5", 15},
        {"-0.25", -0.25},
        {".5", 0.5},
        {"5.", 5},
        {"(2.5)", -2.5},
        {"2.5-", -2.5},
        {"1,234.5", 1234.5},
        {"1.2,3", std::nullopt}, // no separator after the decimal point
        {"1e-3", 0.001},
        {"  3.25E+2 ", 325},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},
        {"1e-400", 0},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {"-infinity", -std::numeric_limits<double>::infinity()},
        {"1.5f", std::nullopt},
        {"1..5", std::nullopt},
        {"", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<double> value = MathfExtensions::tryParseDouble(c.text);
        // Stops before the dereference below, where a refused text would leave nothing to read.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (c.value) {
            // Allows a few units in the last place; two infinities of the same sign still compare
            // equal.
            EXPECT_DOUBLE_EQ(*value, *c.value);
        }
    }
}

TEST(NumberParsers, FloatsRoundToTheNearestFloat) {
    // Compared exactly, so even an error in the last bit would fail.
    EXPECT_EQ(MathfExtensions::parseFloat("0.1", 0), 0.1f);
    EXPECT_EQ(MathfExtensions::parseFloat("3.4028235e38", 0), std::numeric_limits<float>::max());
    // 1e39 is an ordinary double but lies above the largest float, about 3.4e38, so narrowing it
    // has to give infinity.
    EXPECT_TRUE(std::isinf(MathfExtensions::parseFloat("1e39", 0)));
    EXPECT_EQ(MathfExtensions::parseDouble("0.1", 0), 0.1);
}

TEST(NumberParsers, DefaultsCoverNoneUnreadableAndNotANumber) {
    EXPECT_EQ(MathfExtensions::parseInt(std::nullopt, 7), 7);
    EXPECT_EQ(MathfExtensions::parseInt("x", 7), 7);
    EXPECT_EQ(MathfExtensions::parseLong("x", -1), -1);
    // The float reader treats a NaN as unreadable and gives the default, while the double reader
    // further down passes it on. Code that switches from one to the other must add its own test.
    EXPECT_EQ(MathfExtensions::parseFloat("NaN", 3.0f), 3.0f);
    EXPECT_EQ(MathfExtensions::parseFloat(std::nullopt, 3.0f), 3.0f);
    // A NaN is not equal to itself, so only isnan can check it.
    EXPECT_TRUE(std::isnan(MathfExtensions::parseDouble("nan", 3.0)));
    EXPECT_EQ(MathfExtensions::parseDouble("x", 3.0), 3.0);
}

TEST(NumberParsers, BoolsReadYesOneAndFourLetterT) {
    struct Case {
        std::optional<std::string> text;
        bool defaultValue, value;
    };
    // The default answers only for text that is absent or empty: "no" is false even when the
    // default is true. A leading t counts only in a text of four letters, so "tttt" is true while
    // "truth" with five and "t" with one are false.
    const Case cases[] = {
        {"yes", false, true},  {"Y", false, true},   {"1", false, true},         {"true", false, true},
        {"TRUE", false, true}, {"100", false, true}, {"tttt", false, true},      {"truth", false, false},
        {"t", false, false},   {"no", true, false},  {"0", true, false},         {"false", true, false},
        {"", true, true},      {"", false, false},   {std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        // The placeholder keeps an absent text apart from an empty one in the failure message.
        SCOPED_TRACE(c.text.value_or("(none)"));
        EXPECT_EQ(MathfExtensions::parseBool(c.text, c.defaultValue), c.value);
    }
}

TEST(NumberParsers, VectorsNeedExactlyTheirParts) {
    EXPECT_EQ(MathfExtensions::parseVector2("1,2.5"), (engine::Vector2{1, 2.5f}));
    // A wrong number of parts discards the whole vector, so nothing is kept of "1,2,3".
    EXPECT_EQ(MathfExtensions::parseVector2("1,2,3"), engine::Vector2::zero());
    // With the right number of parts, an unreadable one costs only its own component: "a,2" keeps
    // the 2 and puts 0 in place of the a.
    EXPECT_EQ(MathfExtensions::parseVector2("a,2"), (engine::Vector2{0, 2}));
    EXPECT_EQ(MathfExtensions::parseVector3("1,2,3"), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(MathfExtensions::parseVector3(""), engine::Vector3::zero());
    EXPECT_EQ(MathfExtensions::parseVector3(std::nullopt), engine::Vector3::zero());
}

TEST(NumberParsers, FloatTextIsGeneralWithSevenDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Seven significant digits are kept: 1234567 has just seven and stays plain, while 123456789
    // is rounded to 1.234568E+08. Small values stay plain down to 0.0001 and switch to an exponent
    // of at least two digits at 0.00001. Trailing zeros are dropped, so 12.0f is "12".
    const Case cases[] = {{0.5f, "0.5"},
                          {12.0f, "12"},
                          {0.00001f, "1E-05"},
                          {0.0001f, "0.0001"},
                          {123456789.0f, "1.234568E+08"},
                          {1234567.0f, "1234567"},
                          {-2.25f, "-2.25"},
                          {1.0f / 3.0f, "0.3333333"}};
    for (const Case& c : cases)
        EXPECT_EQ(MathfExtensions::formatFloat(c.value), c.text);
    // Kept out of the table and compared as text.
    EXPECT_EQ(MathfExtensions::formatFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

} // namespace

// Large-number texts: the per-frame formatter, the three-label display and the group splitter.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "foundation/log/TDebug.h"
#include "tests/engine/LogRecorder.h"
#include "ui/numbers/BigNumberDisplay.h"
#include "ui/numbers/DoubleToString.h"
#include "ui/numbers/FastLossyDoubleToString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Tests three ways of turning a double into readable text. FastLossyDoubleToString formats with
// setDouble and then answers digits, needsName and numberName; BigNumberDisplay spreads digits and
// name over up to three labels; DoubleToString cuts the whole part into groups of three digits
// with loadTuples and builds its texts from them. In both formatters the loading call comes first,
// and a second one replaces the earlier result. The display keeps its formatter's settings between
// updates until clearFLDTS is called.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FormatCase {
    // Numbers at or above it get a name, and the sign counts: -1234567.5 is below 1e6, so it
    // prints whole as -1,234,568.
    double cutoff;
    int precision;
    double number;
    std::string digits;
    bool named;
    std::string name; // checked only when named
};

class FastLossyFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FastLossyFormat, GivesTheDigitsAndTheName) {
    const FormatCase& c = GetParam();
    FastLossyDoubleToString f(c.cutoff, c.precision);
    f.setDouble(c.number);
    EXPECT_EQ(f.digits(), c.digits);
    EXPECT_EQ(f.needsName, c.named);
    if (c.named) {
        EXPECT_EQ(f.numberName(), c.name);
    }
}

// Worked row: 12345678 is 1.2345678 with exponent 7. The point moves right by 7 mod 3 = 1 place,
// giving 12.345678, which precision 3 cuts to 12.345; exponents 6 to 8 read million. The mantissa
// carries twelve decimals, so 123456789 at precision 12 keeps ten after a shift of two.
INSTANTIATE_TEST_SUITE_P(
    Table, FastLossyFormat,
    ::testing::Values(
        // Below the cutoff: whole numbers with group separators.
        FormatCase{1e6, 3, 0, "0", false, ""}, FormatCase{1e6, 3, 999, "999", false, ""},
        FormatCase{1e6, 3, 1000, "1,000", false, ""}, FormatCase{1e6, 3, 999999, "999,999", false, ""},
        FormatCase{1e6, 3, 999999.4, "999,999", false, ""}, FormatCase{1e6, 3, 1234.5, "1,235", false, ""},
        FormatCase{1e6, 3, -1234567.5, "-1,234,568", false, ""}, FormatCase{1e6, 3, -0.3, "0", false, ""},
        // The cutoff itself is named; digits past the precision are cut, never rounded.
        FormatCase{1e6, 3, 1e6, "1.000", true, "million"},
        FormatCase{1e6, 3, 12345678, "12.345", true, "million"},
        FormatCase{1e6, 3, 123456789, "123.456", true, "million"},
        FormatCase{1e6, 3, 999999999, "999.999", true, "million"},
        FormatCase{1e6, 3, 1234567890, "1.234", true, "billion"},
        FormatCase{1e6, 3, 5.5e33, "5.500", true, "decillion"},
        FormatCase{1e6, 3, 1.23456e101, "123.456", true, "duotrigintillion"},
        // From exponent 102 up the mantissa stays plain and the exponent names itself.
        FormatCase{1e6, 3, 1e102, "1.000", true, "E+102"},
        FormatCase{1e6, 3, 1.5e150, "1.500", true, "E+150"},
        FormatCase{1e6, 3, 1e308, "1.000", true, "E+308"},
        // Small cutoffs reach the first groups.
        FormatCase{1, 3, 5, "5.000", true, "hundred"}, FormatCase{1, 3, 50, "50.000", true, "hundred"},
        FormatCase{1, 3, 4321, "4.321", true, "thousand"},
        // Precision 0 leaves the point at the end; a high one never runs into the exponent.
        FormatCase{1e6, 0, 1e6, "1.", true, "million"}, FormatCase{1e6, 0, 12345678, "12.", true, "million"},
        FormatCase{1e6, 12, 123456789, "123.4567890000", true, "million"},
        FormatCase{1e6, 20, 1e6, "1.000000000000", true, "million"},
        // No digits: the default texts and no name.
        FormatCase{1e6, 3, std::nan(""), "NaN", false, ""}, FormatCase{1e6, 3, kInf, "Infinity", false, ""},
        FormatCase{1e6, 3, -kInf, "-Infinity", false, ""},
        // A cutoff below 1 lets negative exponents through: plain mantissa, the exponent as name.
        FormatCase{0.001, 3, 0.005, "5.000", true, "E-003"}));

TEST(FastLossyDoubleToStringTest, KeepsTheExponentTextAndReusesItsBuffer) {
    FastLossyDoubleToString f(1e6, 3);
    f.setDouble(1234567);
    EXPECT_EQ(f.exponent, "E+006");
    f.setDouble(42);
    EXPECT_EQ(f.digits(), "42");
    EXPECT_FALSE(f.needsName);
    EXPECT_GE(f.buffer.capacity(), 15u);
}

TEST(FastLossyDoubleToStringTest, TablesCoverEveryPositiveExponent) {
    const auto& shifts = FastLossyDoubleToString::shiftMap();
    const auto& names = FastLossyDoubleToString::nameMap();
    // Keys run from E+000 to E+308, the decimal exponents of finite doubles from 1 up, which makes
    // 309.
    EXPECT_EQ(shifts.size(), 309u);
    EXPECT_EQ(names.size(), 309u);
    EXPECT_EQ(shifts.at("E+000"), 0);
    EXPECT_EQ(shifts.at("E+101"), 2);
    // The table goes on as exponent mod 3 (308 = 3 x 102 + 2), though setDouble prints 1e308
    // unshifted as 1.000.
    EXPECT_EQ(shifts.at("E+308"), 2);
    EXPECT_EQ(names.at("E+002"), "hundred");
    EXPECT_EQ(names.at("E+003"), "thousand");
    EXPECT_EQ(names.at("E+099"), "duotrigintillion");
    EXPECT_EQ(names.at("E+102"), "E+102");
}

TEST(FastLossyDoubleToStringTest, ShiftMovesThePointRight) {
    struct Case {
        int shift;
        int precision;
        std::string expected;
    };
    for (const Case& c :
         std::vector<Case>{{0, 3, "1.234"}, {1, 3, "12.345"}, {2, 3, "123.456"}, {2, 1, "123.4"}}) {
        FastLossyDoubleToString f(1e6, 3);
        // The shift comes from the argument, not from the E+006 in the text, and the precision
        // passed here counts, not the constructor's 3. With shift 2 and precision 1, 1.234567
        // becomes 123.4567 and is cut to 123.4.
        f.shiftDoubleString("1.234567000000E+006", c.shift, c.precision);
        EXPECT_EQ(f.digits(), c.expected) << "shift " << c.shift;
    }
}

// The display, with its three labels on their own objects.
class BigNumberDisplayTest : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers below create game objects, and members are
    // built in declaration order. For the same reason display precedes the labels, which become
    // its children.
    engine::Engine engine;
    BigNumberDisplay* display = engine::GameObject::create("Amount")->addComponent<BigNumberDisplay>();
    engine::Text* value = label("Value");
    engine::Text* name = label("Name");
    engine::Text* alone = label("Alone");

    engine::Text* label(const std::string& n) {
        return engine::GameObject::create(n, display->gameObject())->addComponent<engine::Text>();
    }
    void assign() {
        display->valueLabel = value;
        display->numberNameLabel = name;
        display->valueLabelAlone = alone;
    }
    static bool shown(engine::Text* t) { return t->gameObject()->activeSelf(); }
};

TEST_F(BigNumberDisplayTest, SmallAmountsShowOnTheLoneLabel) {
    assign();
    display->updateBigNumber(123456);
    EXPECT_EQ(alone->text(), "123,456");
    EXPECT_TRUE(shown(alone));
    EXPECT_FALSE(shown(value));
    EXPECT_FALSE(shown(name));
}

TEST_F(BigNumberDisplayTest, LargeAmountsShowTheDigitsBesideTheName) {
    assign();
    display->updateBigNumber(12345678);
    EXPECT_EQ(value->text(), "12.345");
    // The lone label receives the digits even while hidden; the active flags decide which text is
    // seen.
    EXPECT_EQ(alone->text(), "12.345");
    EXPECT_EQ(name->text(), "million");
    EXPECT_TRUE(shown(value));
    EXPECT_TRUE(shown(name));
    EXPECT_FALSE(shown(alone));
}

TEST_F(BigNumberDisplayTest, SingleLabelModeDropsTheName) {
    assign();
    display->useSingleLabel = true;
    display->updateBigNumber(12345678);
    EXPECT_EQ(alone->text(), "12.345");
    EXPECT_TRUE(shown(alone));
    EXPECT_FALSE(shown(value));
    EXPECT_FALSE(shown(name));
    EXPECT_EQ(name->text(), "");
}

TEST_F(BigNumberDisplayTest, UnassignedOrDestroyedLabelsAreSkipped) {
    display->numberNameLabel = name;
    // Both value labels are still null here, and the name must be written all the same.
    display->updateBigNumber(5e9);
    EXPECT_EQ(name->text(), "billion");
    display->valueLabelAlone = alone;
    // Destroyed after being assigned, so the next update has to pass over it and still hide the
    // name label.
    engine::destroyImmediate(alone->gameObject());
    display->updateBigNumber(5);
    EXPECT_FALSE(shown(name));
}

TEST_F(BigNumberDisplayTest, ANewCutoffTakesEffectOnlyAfterClearing) {
    assign();
    display->updateBigNumber(5000);
    EXPECT_EQ(alone->text(), "5,000");
    display->valueAloneCutoff = 1000;
    // The formatter from the first update keeps the old cutoff, so 5000 still reads as a small
    // amount. After clearing, the next update works with 1000 and the same number becomes 5.000
    // thousand.
    display->updateBigNumber(5000);
    EXPECT_EQ(alone->text(), "5,000");
    display->clearFLDTS();
    display->updateBigNumber(5000);
    EXPECT_EQ(value->text(), "5.000");
    EXPECT_EQ(name->text(), "thousand");
}

struct TupleCase {
    double number;
    // Highest group first. That one has no padding, while the later ones are filled to three
    // digits: 1005 gives 1 and 005.
    std::vector<std::string> groups;
    std::string name;
};

class DoubleToStringTuples : public ::testing::TestWithParam<TupleCase> {};

TEST_P(DoubleToStringTuples, SplitsIntoGroupsAndNamesThem) {
    enginetest::LogRecorder log;
    const TupleCase& c = GetParam();
    DoubleToString d;
    d.loadTuples(c.number);
    EXPECT_EQ(d.tuples(), c.groups);
    EXPECT_EQ(d.numberName(), c.name);
}

// The fraction is cut, not rounded (12.7 gives 12), and -5 ends as the single group 0. The name
// goes by the number of groups: one is hundred, two thousand, three million.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleToStringTuples,
    ::testing::Values(TupleCase{0, {"0"}, "hundred"}, TupleCase{12.7, {"12"}, "hundred"},
                      TupleCase{999, {"999"}, "hundred"}, TupleCase{1000, {"1", "000"}, "thousand"},
                      TupleCase{1005, {"1", "005"}, "thousand"},
                      TupleCase{1234567, {"1", "234", "567"}, "million"}, TupleCase{-5, {"0"}, "hundred"},
                      // No digits to split: one group of 0 instead of a split that never ends.
                      TupleCase{std::nan(""), {"0"}, "hundred"}, TupleCase{kInf, {"0"}, "hundred"},
                      TupleCase{-kInf, {"0"}, "hundred"}));

TEST(DoubleToStringTest, BuildsTextsFromTheGroups) {
    enginetest::LogRecorder log;
    DoubleToString d;
    d.loadTuples(1234567);
    EXPECT_EQ(d.digits(), "1234567");
    // Asking for two of the three groups puts a point after the first and drops the last; asking
    // for all of them, or more, gives the whole number with commas.
    EXPECT_EQ(d.numberForTuples(2), "1.234");
    EXPECT_EQ(d.numberForTuples(3), "1,234,567");
    EXPECT_EQ(d.numberForTuples(9), "1,234,567");
    // The figure is the number of groups less two: 3 - 2 = 1 here, and 36 - 2 = 34 for 1e105
    // below.
    EXPECT_EQ(d.numberExponent(), "x10e1");
    d.loadTuples(7);
    // One group has no second group to show after a point.
    EXPECT_EQ(d.numberForTuples(0), "7");
    EXPECT_EQ(d.numberForTuples(1), "7");
}

TEST(DoubleToStringTest, NamesRunOutIntoThePowerOfTen) {
    enginetest::LogRecorder log;
    TDebug::SetLogLevel(TDebug::LogLevel::All);
    DoubleToString d;
    // 1e101 has 102 digits, hence 34 groups, which the 35 names still cover; 1e105 has 106 digits
    // and 36 groups, past the end of the names.
    d.loadTuples(1e101);
    EXPECT_EQ(d.tuples().size(), 34u);
    EXPECT_EQ(d.numberName(), "duotrigintillion");
    EXPECT_TRUE(log.contains(engine::LogType::Info, "tuple count: 34 name count: 35"));
    d.loadTuples(1e105);
    EXPECT_EQ(d.tuples().size(), 36u);
    EXPECT_EQ(d.numberName(), "x10e34");
}

TEST(DoubleToStringTest, TheLargestDoubleSplitsIntoValidGroups) {
    DoubleToString d;
    d.loadTuples(std::numeric_limits<double>::max());
    // The largest double has 309 digits, hence 103 groups.
    ASSERT_EQ(d.tuples().size(), 103u);
    EXPECT_EQ(d.tuples().front(), "179");
    for (size_t i = 1; i < d.tuples().size(); ++i)
        EXPECT_EQ(d.tuples()[i].size(), 3u) << i;
}

} // namespace

/*
 * Pins down how EnvironmentController stores text settings and turns them into numbers, flags,
 * lists, colours, curves and expression results. Tests write a value through the static functions
 * and read it back through a typed getter, so they share one store and count on their keys being
 * unset at the start. Single writes take the value first and the key second. Bad or missing text
 * gives a neutral result instead of an exception, and several cases pin down which texts count as
 * bad.
 */
#include "tests/foundation/FoundationFixture.h"

#include "foundation/config/EnvironmentController.h"
#include "foundation/config/FoundationTuningKeys.h"

#include <type_traits>

using foundationtest::FoundationTest;
using EC = EnvironmentController;

namespace {

class EnvironmentControllerTest : public FoundationTest {};

TEST_F(EnvironmentControllerTest, KeysIgnoreCaseAndMissingValuesReadNeutral) {
    EC::addEnvironmentValueForKey("5", "Max Lives");
    EXPECT_EQ(EC::intForKey("max lives"), 5);
    EXPECT_EQ(EC::intForKey("MAX LIVES"), 5);
    EXPECT_EQ(EC::stringForKey("mAx LiVeS"), "5");
    // Writing lower-cases the key, and the ordinary getters lower-case what they are asked for.
    // This getter looks up the key exactly as given, so only the lower-case spelling finds the
    // value.
    EXPECT_EQ(EC::objectForUnchangedCaseKey("Max Lives"), std::nullopt);
    EXPECT_EQ(EC::objectForUnchangedCaseKey("max lives"), "5");

    // The numeric getters cannot tell a missing key from a stored zero; the string getter can,
    // because it returns nullopt.
    EXPECT_EQ(EC::floatForKey("missing"), 0.0f);
    EXPECT_EQ(EC::doubleForKey("missing"), 0.0);
    EXPECT_FALSE(EC::boolForKey("missing"));
    EXPECT_EQ(EC::stringForKey("missing"), std::nullopt);
    EXPECT_EQ(EC::stringForKey("missing", "fallback"), "fallback");
    EXPECT_EQ(EC::colorForKey("missing"), engine::Color::white);
    EXPECT_EQ(EC::animationCurveForKey("missing"), std::nullopt);
    EXPECT_EQ(EC::marketplace(), EnvironmentMarketplace::Unknown);
}

TEST_F(EnvironmentControllerTest, TypedGettersUseTheTolerantReaders) {
    struct Case {
        const char* value;
        int asInt;
    };
    // The whole text must be a number, so "12abc" gives 0 and not 12. Commas are dropped, and
    // brackets or a trailing minus make the number negative. A fraction is not cut off: "2.0" is
    // 2, but "2.5" gives 0.
    for (Case c : {Case{"12abc", 0}, Case{"1,000", 1000}, Case{"(3)", -3}, Case{"7-", -7}, Case{"2.0", 2},
                   Case{"2.5", 0}}) {
        EC::addEnvironmentValueForKey(c.value, "n");
        EXPECT_EQ(EC::intForKey("n"), c.asInt) << c.value;
    }
    // The comma is a group separator here too, never a decimal point, so "1,5" reads as 15.
    EC::addEnvironmentValueForKey("1,5", "f");
    EXPECT_EQ(EC::floatForKey("f"), 15.0f);
    // Case does not matter, and a number other than 1 can also mean true. The words must match
    // whole, which is why "truth" below is false.
    for (const char* yes : {"yes", "Y", "1", "true", "TRUE", "100"}) {
        EC::addEnvironmentValueForKey(yes, "b");
        EXPECT_TRUE(EC::boolForKey("b")) << yes;
    }
    for (const char* no : {"truth", "no", "0", ""}) {
        EC::addEnvironmentValueForKey(no, "b");
        EXPECT_FALSE(EC::boolForKey("b")) << no;
    }
}

TEST_F(EnvironmentControllerTest, AWriteRefreshesScalarsButAListKeepsItsFirstRead) {
    EC::addEnvironmentValueForKey("5", "lives");
    EXPECT_EQ(EC::intForKey("lives"), 5);
    EC::addEnvironmentValueForKey("6", "lives");
    EXPECT_EQ(EC::intForKey("lives"), 6);

    EC::addEnvironmentValueForKey("1|2", "levels");
    const std::vector<int>& first = EC::intListForKey("levels");
    EC::addEnvironmentValueForKey("7|8|9", "levels");
    // The same address under another spelling shows that both reads share one cached list. The
    // later write neither rebuilds nor moves it, so the reference taken earlier still holds 1 and
    // 2.
    EXPECT_EQ(&EC::intListForKey("LEVELS"), &first);
    EXPECT_EQ(first, (std::vector<int>{1, 2}));
}

TEST_F(EnvironmentControllerTest, ListsAreHandedOutReadOnly) {
    // The cache cannot be changed through what a getter returns.
    static_assert(std::is_const_v<std::remove_reference_t<decltype(EC::stringListForKey("k"))>>);
    // decltype does not evaluate its operand, so these checks read no list and cannot fill the
    // cache before the value is written below.
    static_assert(std::is_const_v<std::remove_reference_t<decltype(EC::intListForKey("k"))>>);
    static_assert(std::is_const_v<std::remove_reference_t<decltype(EC::floatListForKey("k"))>>);
    static_assert(std::is_const_v<std::remove_reference_t<decltype(EC::doubleListForKey("k"))>>);
    EC::addEnvironmentValueForKey("a|b", "k");
    // Declared as a plain vector, so this is a copy, and the push_back does not touch the cached
    // list.
    std::vector<std::string> copy = EC::stringListForKey("k");
    copy.push_back("c");
    EXPECT_EQ(EC::stringListForKey("k"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(EnvironmentControllerTest, ListsSplitAtBarsAndTrimEachPiece) {
    EXPECT_EQ(EC::parseConfigStringArray("a| b |c"), (std::vector<std::string>{"a", "b", "c"}));
    // An empty piece keeps its place, so later items do not shift. For the same reason an
    // unreadable number becomes 0 in the next line.
    EXPECT_EQ(EC::parseConfigStringArray("a||b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(EC::parseConfigIntArray("1|x|3"), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(EC::parseConfigFloatArray("0.5| 1,5"), (std::vector<float>{0.5f, 15.0f}));
    EXPECT_EQ(EC::parseConfigDoubleArray("2.5"), (std::vector<double>{2.5}));
}

TEST_F(EnvironmentControllerTest, AListReadBeforeItsValueArrivesIsReadAgainLater) {
    // An empty result for a missing key must not be cached; otherwise the list written afterwards
    // would never be seen.
    EXPECT_TRUE(EC::intListForKey("quest levels").empty());
    EC::addEnvironmentValueForKey("3|4", "quest levels");
    EXPECT_EQ(EC::intListForKey("quest levels"), (std::vector<int>{3, 4}));
}

TEST_F(EnvironmentControllerTest, LayersScopeValues) {
    EC::addEnvironmentValueForKey("global", "mode");
    EC::push();
    // A value written with false goes away with the layer at pop(), and "mode" reads "global"
    // again. One written with true outlives the layer.
    EC::addEnvironmentValueForKey("scoped", "mode", false);
    EC::addEnvironmentValueForKey("kept", "other", true);
    EXPECT_EQ(EC::stringForKey("mode"), "scoped");
    EC::pop();
    EXPECT_EQ(EC::stringForKey("mode"), "global");
    EXPECT_EQ(EC::stringForKey("other"), "kept");
    EC::pop(); // the global layer stays
    EXPECT_EQ(EC::layerCount(), 1u);
    EXPECT_EQ(EC::stringForKey("mode"), "global");
}

TEST_F(EnvironmentControllerTest, APushOnAnEmptyStoreMakesOneLayer) {
    EC::reset();
    EC::push();
    // After reset() this push creates the first layer, not a second one on top of it. The pop
    // below therefore removes nothing, and "scoped" survives although it was written with false.
    EXPECT_EQ(EC::layerCount(), 1u);
    EC::addEnvironmentValueForKey("scoped", "mode", false);
    EC::pop(); // the only layer is the global one
    EXPECT_EQ(EC::stringForKey("mode"), "scoped");
}

TEST_F(EnvironmentControllerTest, AValueMayBeWrittenAsNone) {
    EC::addEnvironmentValueForKey("5", "k");
    // Writing nullopt replaces the 5 and is not ignored; the key then reads like a missing one.
    EC::addEnvironmentValueForKey(std::nullopt, "k");
    EXPECT_EQ(EC::stringForKey("k"), std::nullopt);
    EXPECT_EQ(EC::intForKey("k"), 0);
}

TEST_F(EnvironmentControllerTest, BatchWritesLowerCaseTheirKeys) {
    // Each pair here is key first, then value, the reverse of the single write.
    EC::addEnvironmentVariables({{"Coins Per Level", "5"}, {"Other", std::nullopt}});
    EXPECT_EQ(EC::intForKey("coins per level"), 5);
    EXPECT_EQ(EC::objectForUnchangedCaseKey("coins per level"), "5");
}

TEST_F(EnvironmentControllerTest, ColoursFromTextsNamesAndAliases) {
    struct Case {
        std::optional<std::string> text;
        engine::Color color;
    };
    // A colour name can be defined by a setting whose key is "color name " plus that name.
    // "warning" leads to four numbers and works; "nested" leads to another name, which is not
    // followed, so it gives white.
    EC::addEnvironmentValueForKey("1,0,0,0.5", "color name warning");
    EC::addEnvironmentValueForKey("red", "color name nested");
    // White is the answer for whatever cannot be read. "#ff8000" gives 255/255, 128/255 and 0 with
    // alpha 1, while eight hex digits or only two numbers are refused.
    const Case cases[] = {
        {std::nullopt, {1, 1, 1, 1}},
        {"#ff8000", {1, 128 / 255.0f, 0, 1}},
        {"#ff800080", {1, 1, 1, 1}},
        {"#zz8000", {1, 1, 1, 1}},
        {"0.2,0.4,0.6", {0.2f, 0.4f, 0.6f, 1}},
        {"0.2,0.4,0.6,0.8", {0.2f, 0.4f, 0.6f, 0.8f}},
        {"0.2,0.4", {1, 1, 1, 1}},
        {"a,b,c", {1, 1, 1, 1}},
        {"", {1, 1, 1, 1}},
        {"clear", {0, 0, 0, 0}},
        {"orange", {1, 0.5f, 0, 1}},
        {"yellow", {1, 235 / 255.0f, 4 / 255.0f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"Red", {1, 1, 1, 1}}, // names are lower-case
        {"warning", {1, 0, 0, 0.5f}},
        {"nested", {1, 1, 1, 1}}, // an alias is looked up once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(none)"));
        EXPECT_EQ(EC::colorWithString(c.text), c.color);
    }
    EXPECT_EQ(EC::stringWithColor({1, 0.5f, 0.25f, 1}), "1,0.5,0.25,1");
}

TEST_F(EnvironmentControllerTest, CurvesNeedFourNumbersPerKey) {
    EC::addEnvironmentValueForKey("0,0,0,0|1,1,2,2", "Fade");
    std::optional<engine::AnimationCurve> curve = EC::animationCurveForKey("fade");
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->length(), 2);
    // Bars separate the keyframes and commas the four numbers of each, so the second piece
    // "1,1,2,2" becomes this key.
    EXPECT_EQ(curve->keys()[1], (engine::Keyframe{1, 1, 2, 2}));

    EC::addEnvironmentValueForKey("0,0,0|1,1,1,1", "Broken");
    // One short keyframe rejects the whole curve, even though the second one is complete. The log
    // line quotes the key as the caller spelled it, not in its stored lower case.
    EXPECT_EQ(EC::animationCurveForKey("Broken"), std::nullopt);
    EXPECT_TRUE(
        loggedError("[EnviromentController] Could not parse AnimationCurve for key 'Broken' because the "
                    "Keyframe at index '0' does not have at least 4 values (actual: 3)"));
}

TEST_F(EnvironmentControllerTest, MarketplaceNamesCompareWholeButWithoutCase) {
    const std::pair<const char*, EnvironmentMarketplace> cases[] = {
        {"ios", EnvironmentMarketplace::iOS},
        {"tvos", EnvironmentMarketplace::tvOS},
        {"google", EnvironmentMarketplace::GooglePlay},
        {"amazon", EnvironmentMarketplace::Amazon},
        {"Google", EnvironmentMarketplace::GooglePlay},
        {"steam", EnvironmentMarketplace::Unknown},
        {"googleplay", EnvironmentMarketplace::Unknown},
    };
    for (auto [value, market] : cases) {
        EC::addEnvironmentValueForKey(value, kMarketplaceForLinkingKey);
        // Each write replaces the one before, so this also shows that marketplace() does not hold
        // on to its first answer.
        EXPECT_EQ(EC::marketplace(), market) << value;
    }
}

TEST_F(EnvironmentControllerTest, ExpressionsReadNegativeVariablesAsZero) {
    EC::addEnvironmentValueForKey("-4", "lives");
    EC::addEnvironmentValueForKey("3", "level");
    // -4 is taken as 0, so the result is 0 + 1 = 1 and not -3.
    EXPECT_EQ(EC::evaluateString("lives + 1"), 1);
    EXPECT_EQ(EC::evaluateString("LEVEL * 2"), 6);
}

} // namespace

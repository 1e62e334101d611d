/*
 * Checks small helpers for lists, strings, sine tables, random draws, JSON, transforms, dates and
 * Base64. The tests are independent of each other, but those that draw random numbers seed the
 * shared engine::Random first, and the transform test builds and steps an engine of its own. Many
 * cases fix what happens at the edges: an empty container, an index out of range or malformed text
 * gives a default value or an empty result.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/render/Camera.h"
#include "foundation/helpers/Base64.h"
#include "foundation/helpers/ConsoleText.h"
#include "foundation/helpers/DateTime.h"
#include "foundation/helpers/JsonHelper.h"
#include "foundation/helpers/ListExtensions.h"
#include "foundation/helpers/ShuffleBag.h"
#include "foundation/helpers/SinCosLUT.h"
#include "foundation/helpers/StringExtensions.h"
#include "foundation/helpers/TransformExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

struct QuestRecord {
    std::string name;
    int level = 0;
};
// nlohmann::json finds this pair by argument-dependent lookup, so both functions must stay in the
// same namespace as QuestRecord.
void to_json(nlohmann::json& j, const QuestRecord& q) {
    j = {{"name", q.name}, {"level", q.level}};
}
void from_json(const nlohmann::json& j, QuestRecord& q) {
    // at() throws when the key is absent, so a record without a level is an error and not a record
    // with level 0.
    j.at("name").get_to(q.name);
    j.at("level").get_to(q.level);
}

} // namespace

TEST(ListExtensions, PopsAndSwapsLeaveTheListAloneOutOfRange) {
    std::vector<int> list{1, 2, 3};
    // Index 3 is one past the end: the result is a default int and nothing is removed.
    EXPECT_EQ(ListExtensions::Pop(list, 3), 0);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    ListExtensions::SwitchPlaces(list, 2, 2);
    ListExtensions::SwitchPlaces(list, -1, 2);
    ListExtensions::SwitchPlaces(list, 0, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    ListExtensions::SwitchPlaces(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // The list is 3, 2, 1 by now. Taking both ends leaves only 2, which is then the first and the
    // last item.
    EXPECT_EQ(ListExtensions::PopFirst(list), 3);
    EXPECT_EQ(ListExtensions::PopLast(list), 1);
    EXPECT_EQ(ListExtensions::First(list), 2);
    EXPECT_EQ(ListExtensions::Last(list), 2);
    std::vector<std::string> empty;
    EXPECT_EQ(ListExtensions::PopRandom(empty), "");
    EXPECT_EQ(ListExtensions::PickRandom(empty), "");
    EXPECT_EQ(ListExtensions::First(empty), "");
}

TEST(ListExtensions, ShuffleKeepsTheItemsAndRepeatsForASeed) {
    std::vector<int> a(20), b(20);
    for (int i = 0; i < 20; ++i)
        a[static_cast<size_t>(i)] = b[static_cast<size_t>(i)] = i;
    engine::Random::initState(5);
    ListExtensions::Shuffle(a);
    // The same seed is set again, since the second shuffle would otherwise go on from where the
    // first left the generator.
    engine::Random::initState(5);
    ListExtensions::Shuffle(b);
    EXPECT_EQ(a, b);
    // Equal results alone would not show lost or doubled items; sorted, the list must be 0 to 19
    // again.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
}

TEST(StringExtensions, PrefixAndSuffixTestsMatchBothWays) {
    struct Case {
        const char* source;
        const char* value;
        bool starts, ends;
    };
    // Only the shared length is compared, so "ab" starts with "abc" just as "abc" starts with
    // "ab". The empty text is not symmetric: an empty value matches every source here, but an
    // empty source matches only an empty value.
    const Case cases[] = {
        {"abc", "ab", true, false},  {"ab", "abc", true, false},   {"abc", "bc", false, true},
        {"bc", "abc", false, true},  {"abc", "xbc", false, false}, {"", "a", false, false},
        {"", "", true, true},        {"abc", "", true, true},      {"abc", "abc", true, true},
        {"Abc", "ab", false, false}, {"abd", "abc", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtensions::StartsWithFast(c.source, c.value), c.starts)
            << c.source << " / " << c.value;
        EXPECT_EQ(StringExtensions::EndsWithFast(c.source, c.value), c.ends) << c.source << " / " << c.value;
    }
    EXPECT_FALSE(StringExtensions::StartsWithFast(static_cast<const char*>(nullptr), "a"));
    EXPECT_FALSE(StringExtensions::EndsWithFast("a", static_cast<const char*>(nullptr)));
}

TEST(SinCosLUT, TableAnglesAreTruncatedToTheEntryBelow) {
    EXPECT_EQ(SinCosLUT::Sine(0), 0.0f);
    EXPECT_EQ(SinCosLUT::Sine(1.5707964f), 1.0f);
    EXPECT_EQ(SinCosLUT::Cosine(0), 1.0f);
    SinCosLUT& table = SinCosLUT::GetDefaultInstance();
    // 1440 entries for a full turn are 0.25 degrees each, or about 0.0044 radians. Sine and cosine
    // never change faster than the angle, so taking the entry below stays within the 0.005 allowed
    // in the loop.
    EXPECT_EQ(table.GetPeriod(), 1440);
    // A negative angle wraps round by a full turn before the lookup.
    EXPECT_EQ(SinCosLUT::Sine(-0.1f), SinCosLUT::Sine(6.2831855f - 0.1f));
    for (float a = -20.0f; a < 20.0f; a += 0.37f) {
        ASSERT_NEAR(SinCosLUT::Sine(a), std::sin(a), 0.005f) << a;
        ASSERT_NEAR(SinCosLUT::Cosine(a), std::cos(a), 0.005f) << a;
    }
    // Steps of 90 degrees give four entries. 3.2 radians is about 183 degrees and falls back to
    // the entry at 180, whose sine is 0.
    SinCosLUT coarse(90.0f);
    EXPECT_EQ(coarse.GetPeriod(), 4);
    EXPECT_NEAR(coarse.Sin(3.2f), 0.0f, 1e-6f);
    // Comparing the result with itself still tests something, because NaN is not equal to NaN.
    EXPECT_EQ(SinCosLUT::Sine(-1e30f), SinCosLUT::Sine(-1e30f)); // a huge angle still answers
}

TEST(ShuffleBag, EachCycleReturnsEveryItemOnce) {
    engine::Random::initState(3);
    ShuffleBag<std::string> bag;
    bag.AddRange({"a", "b", "c"});
    // Twelve draws in four groups of three: the order within a group is free, but an item may not
    // return before the others have been drawn. Drawing does not shrink the bag, so Count() is
    // still 3 afterwards.
    for (int cycle = 0; cycle < 4; ++cycle) {
        std::multiset<std::string> drawn;
        for (int i = 0; i < 3; ++i)
            drawn.insert(bag.Next());
        EXPECT_EQ(drawn, (std::multiset<std::string>{"a", "b", "c"})) << cycle;
    }
    EXPECT_TRUE(bag.Contains("b"));
    EXPECT_EQ(bag.Count(), 3);
    ShuffleBag<int> empty;
    EXPECT_EQ(empty.Next(), 0);
}

TEST(JsonHelper, RecordListsGoToJsonArraysAndBack) {
    EXPECT_EQ(JsonHelper::ListToJson(std::vector<QuestRecord>{}), "[]");
    EXPECT_TRUE(JsonHelper::FromJsonArray<QuestRecord>("[]").empty());
    std::string json = JsonHelper::ListToJson(std::vector<QuestRecord>{{"Goblin Hunt", 3}, {"Bat Cave", 7}});
    // nlohmann::json keeps object keys sorted, so "level" comes before "name" although to_json
    // lists them the other way round.
    EXPECT_EQ(json, R"([{"level":3,"name":"Goblin Hunt"},{"level":7,"name":"Bat Cave"}])");
    auto back = JsonHelper::FromJsonArray<QuestRecord>(json);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, "Bat Cave");
    EXPECT_EQ(back[1].level, 7);
    // The text lacks its closing bracket, and the next one is an object instead of an array. Both
    // give an empty list, which a caller cannot tell from a valid "[]".
    EXPECT_TRUE(JsonHelper::FromJsonArray<QuestRecord>("[{\"name\":1}").empty());
    EXPECT_TRUE(JsonHelper::FromJsonArray<QuestRecord>("{}").empty());
}

TEST(ConsoleText, WrapsInColourTags) {
    EXPECT_EQ(ConsoleText::pink("x"), "<color=#FF66FF>x</color>");
    EXPECT_EQ(ConsoleText::blue("y"), "<color=#66CCFF>y</color>");
    EXPECT_EQ(ConsoleText::grey(""), "<color=grey></color>");
}

TEST(TransformExtensions, FindsCollectsAndDestroysChildren) {
    engine::Engine engine;
    engine.step(1 / 60.f);
    auto* root = engine::GameObject::create("root");
    auto* a = engine::GameObject::create("a", root);
    auto* b = engine::GameObject::create("b", a);
    auto* c = engine::GameObject::create("c", root);
    c->setActive(false);
    EXPECT_EQ(TransformExtensions::FindChildTransform(root->transform(), "b"), b->transform());
    // The search includes the transform it starts from.
    EXPECT_EQ(TransformExtensions::FindChildTransform(root->transform(), "root"), root->transform());
    EXPECT_EQ(TransformExtensions::FindChildTransform(root->transform(), "zzz"), nullptr);
    // Takes in the nested b, but leaves out the root itself and the inactive c.
    EXPECT_EQ(TransformExtensions::GetChildTransforms(root->transform()),
              (std::vector<engine::Transform*>{a->transform(), b->transform()}));
    root->transform()->setLocalPosition({10, 0, 0});
    EXPECT_EQ(TransformExtensions::LocalToWorldPosition(root->transform(), {1, 2, 3}),
              (engine::Vector3{11, 2, 3}));
    EXPECT_EQ(TransformExtensions::WorldToLocalPosition(root->transform(), {11, 2, 3}),
              (engine::Vector3{1, 2, 3}));
    auto* camera = engine::GameObject::create("camera")->addComponent<engine::Camera>();
    camera->transform()->setLocalPosition({0, 0, -10});
    // Only the z difference counts: b is at (10, 0, 0) and the camera at z -10, so the distance is
    // 10 despite the offset in x.
    EXPECT_FLOAT_EQ(TransformExtensions::GetZDistanceFromCamera(b->transform(), camera), 10.0f);
    EXPECT_EQ(TransformExtensions::ScreenPosition(b->transform(), camera),
              camera->worldToScreenPoint(b->transform()->position()));
    TransformExtensions::DestroyChildren(root->transform(), false);
    // The two are a and c; b is a grandchild. The inactive c is skipped when collecting but is
    // still destroyed.
    EXPECT_EQ(root->childCount(), 2u); // at the end of the frame
    engine.step(1 / 60.f);
    EXPECT_EQ(root->childCount(), 0u);
}

TEST(DateTime, TheStoredTextIsInvariantAndReadsBack) {
    DateTime d = DateTime::fromCivil(2026, 12, 17, 8, 30, 5);
    EXPECT_EQ(d.toInvariantString(), "2026-12-17T08:30:05Z");
    EXPECT_EQ(DateTime::parseInvariant("2026-12-17T08:30:05Z"), d);
    EXPECT_EQ(DateTime::parseInvariant("2026-12-17 08:30:05"), d);
    // The slash form is read with the month first.
    EXPECT_EQ(DateTime::parseInvariant("12/17/2026 08:30:05"), d);
    EXPECT_EQ(DateTime::parseInvariant("2026-12-17T08:30:05.250Z"), d.addMillis(250));
    // One millisecond before the epoch must round down to the previous second; cutting towards
    // zero would give 1970-01-01T00:00:00Z.
    EXPECT_EQ(DateTime::fromUnixMillis(-1).toInvariantString(), "1969-12-31T23:59:59Z");
    // Days are checked against the month, hour 24 is refused, and text after the Z is not ignored.
    for (const char* bad : {"", "garbage", "2026-13-01T00:00:00Z", "2026-02-30T00:00:00Z",
                            "2026-12-17T24:00:00Z", "2026-12-17T08:30:05Zjunk", "17.12.2026 08:30:05"})
        EXPECT_FALSE(DateTime::parseInvariant(bad)) << bad;
}

TEST(Base64, EncodesWithPadding) {
    EXPECT_EQ(Base64::encode(""), "");
    EXPECT_EQ(Base64::encode("f"), "Zg==");
    EXPECT_EQ(Base64::encode("fo"), "Zm8=");
    EXPECT_EQ(Base64::encode("foo"), "Zm9v");
    EXPECT_EQ(Base64::encode("281%$%tp!%#%!5%$%"), "MjgxJSQldHAhJSMlITUlJCU=");
}

TEST(Base64, DecodesBothAlphabetsAndRefusesWhatIsNotBase64) {
    // The length is given because the data holds a zero byte, where a plain C string would end.
    // The first three bytes split into the values 62, 63, 63, 62, exactly the two on which the
    // alphabets differ: "-__-" here, "+//+" in the standard one.
    const std::string bytes("\xfb\xff\xfe\x00 snorvy", 11);
    EXPECT_EQ(Base64::encodeUrl(bytes), "-__-ACBzbm9ydnk");
    EXPECT_EQ(Base64::decodeUrl(Base64::encodeUrl(bytes)), bytes);
    EXPECT_EQ(Base64::decode(Base64::encode(bytes)), bytes);
    EXPECT_EQ(Base64::decode("Zm9v\nYmE=\r\n"), "fooba") << "wrapped lines and padding are fine";
    EXPECT_EQ(Base64::decode("Zm9vYmE"), "fooba") << "so is missing padding";
    // In order: a foreign character, a lone character holding only 6 bits, data after padding, and
    // the URL alphabet given to the standard decoder. The last check below is the reverse mix-up.
    for (const char* bad : {"Zm9v!", "Z", "Zm=9", "-__-"})
        EXPECT_FALSE(Base64::decode(bad)) << bad;
    EXPECT_FALSE(Base64::decodeUrl("+/+/"));
}

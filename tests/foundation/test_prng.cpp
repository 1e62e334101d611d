/*
 * Holds the PRNG to recorded outputs and to the rule that equal seeds give equal sequences. Many
 * tests run two generators from one seed and compare their next outputs, which shows both that
 * they agree and how many outputs a call has used up. Changing the number of draws a method makes
 * would therefore shift whatever is generated after it. The last test covers the optional seed log
 * and the generator that was given no seed.
 */
#include "engine/core/Paths.h"
#include "foundation/random/PRNG.h"
#include "tests/engine/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>

namespace {

// The first output of this seed is 2^64 - 2^39 or more, so its first unit float is exactly 1.
constexpr uint64_t kSeedWhoseFirstDrawIsOne = 66481970;

} // namespace

TEST(PRNG, SeedOneGivesTheRecordedSequence) {
    // The first argument switches the seed log, and false leaves it off.
    PRNG g(false, uint64_t{1});
    EXPECT_EQ(g.stateWords()[0], 5180492295206395165ULL);
    EXPECT_EQ(g.stateWords()[1], 12380297144915551517ULL);
    EXPECT_EQ(g.Next(), 10781847739248173418ULL);
    EXPECT_EQ(g.Next(), 112741579301017755ULL);
    EXPECT_EQ(g.Next(), 16736923842585996218ULL);

    // A fresh generator from the same seed turns the same three outputs into floats: each is the
    // output divided by 2^64, so 10781847739248173418 becomes about 0.5844851.
    PRNG floats(false, uint64_t{1});
    EXPECT_NEAR(floats.value(), 0.5844851f, 1e-7f);
    EXPECT_NEAR(floats.value(), 0.0061117f, 1e-7f);
    EXPECT_NEAR(floats.value(), 0.9073105f, 1e-7f);
}

TEST(PRNG, EqualSeedsRepeatAndZeroStandsForFour) {
    PRNG zero(false, uint64_t{0}), four(false, uint64_t{4});
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(zero.Next(), four.Next());

    PRNG g(false, uint64_t{77});
    std::vector<uint64_t> first;
    for (int i = 0; i < 40; ++i)
        first.push_back(g.Next());
    // Seeding again restarts the sequence from its beginning, with nothing left over from the
    // forty draws already made.
    g.seed(77);
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(g.Next(), first[static_cast<size_t>(i)]);

    PRNG a(false, std::string_view("wilds block 3")), b(false, std::string_view("wilds block 3"));
    EXPECT_EQ(a.Next(), b.Next());
    // The text hash is sign-extended: a negative hash seeds with the high bits set.
    int32_t h = PRNG::textHash("wilds block 3");
    // Spells out the widening that the text constructor has to match: a hash of -2 would become
    // the seed 18446744073709551614, not 4294967294.
    PRNG c(false, static_cast<uint64_t>(static_cast<int64_t>(h)));
    PRNG d(false, std::string_view("wilds block 3"));
    EXPECT_EQ(c.Next(), d.Next());
}

TEST(PRNG, IntegerRangesNeverReachTheirExcludedBoundAndKeepTheSequence) {
    // Confirms first that this seed really yields 1; without that the bounds below would pass
    // without being put to the test.
    PRNG one(false, kSeedWhoseFirstDrawIsOne);
    EXPECT_EQ(one.value(), 1.0f);

    // A draw of exactly 1 used to give the maximum itself.
    PRNG g(false, kSeedWhoseFirstDrawIsOne);
    EXPECT_EQ(g.Range(0, 1), 0);
    PRNG h(false, kSeedWhoseFirstDrawIsOne);
    // A draw of 1 lands on 10 + 1 * 10 = 20, the excluded bound, and is brought back to 19.
    EXPECT_EQ(h.Range(10, 20), 19);
    PRNG down(false, kSeedWhoseFirstDrawIsOne);
    // With the bounds reversed the second one is still the excluded one, so the result stops one
    // short of 10, at 11.
    EXPECT_EQ(down.Range(20, 10), 11);
    // The clamp takes the draw all the same: the next output is the one the sequence has next.
    PRNG reference(false, kSeedWhoseFirstDrawIsOne);
    reference.Next();
    EXPECT_EQ(g.Next(), reference.Next());

    PRNG wide(false, uint64_t{5});
    for (int i = 0; i < 20000; ++i) {
        // The width of this range is 4294967295, which does not fit an int, so it has to be
        // computed in a wider type.
        int r = wide.Range(INT_MIN, INT_MAX);
        ASSERT_LT(r, INT_MAX);
    }
    PRNG same(false, uint64_t{5});
    // An empty range gives its bound back, the one case where the excluded value is returned.
    EXPECT_EQ(same.Range(3, 3), 3);
}

TEST(PRNG, DrawsConsumeAFixedNumberOfOutputs) {
    PRNG colour(false, uint64_t{9}), reference(false, uint64_t{9});
    // Equal lower and upper limits pin each channel, so the colour is known whatever is drawn: hue
    // 0.5 at full saturation and value is cyan.
    engine::Color cyan = colour.ColorHSV(0.5f, 0.5f, 1, 1, 1, 1, 0.25f, 0.25f);
    EXPECT_FLOAT_EQ(cyan.r, 0.0f);
    EXPECT_FLOAT_EQ(cyan.g, 1.0f);
    EXPECT_FLOAT_EQ(cyan.b, 1.0f);
    EXPECT_FLOAT_EQ(cyan.a, 0.25f);
    // Four outputs are used, one for each of hue, saturation, value and alpha, even when the
    // limits leave nothing to choose.
    for (int i = 0; i < 4; ++i)
        reference.Next();
    EXPECT_EQ(colour.Next(), reference.Next());

    PRNG sphere(false, uint64_t{11});
    for (int i = 0; i < 200; ++i) {
        engine::Vector3 inside = sphere.insideUnitSphere();
        ASSERT_LE(inside.sqrMagnitude(), 1.0f);
        engine::Vector3 on = sphere.onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
    }
    PRNG ranges(false, uint64_t{3});
    float f = ranges.Range(2.0f, 4.0f);
    EXPECT_GE(f, 2.0f);
    // For floats the upper bound is part of the range, unlike for integers, because the unit draw
    // can be exactly 1.
    EXPECT_LE(f, 4.0f);
    EXPECT_LE(ranges.Float(10.0f), 10.0f);
}

TEST(PRNG, TheSeedLogRecordsEverySeed) {
    enginetest::TempDir dir;
    // Set before the generator is built, since the log is written to the documents folder.
    engine::Paths::setDocumentsDir(dir.path());
    {
        // The largest 64-bit seed would be logged as -1 if it were written as a signed number. The
        // block ends the generator before the file is read.
        PRNG g(true, uint64_t{18446744073709551615ULL});
        g.seed(42);
    }
    std::ifstream in(dir.file("seedlog.txt"));
    std::string header, rule, first, second;
    std::getline(in, header);
    std::getline(in, rule);
    std::getline(in, first);
    std::getline(in, second);
    // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
    // the header is left open.
    EXPECT_EQ(header.rfind("PRNG seeds for ", 0), 0u) << header;
    EXPECT_EQ(rule, "-------------------");
    EXPECT_EQ(first, "18446744073709551615");
    EXPECT_EQ(second, "42");
    // The folder setting is global and would otherwise go on pointing at this test's temporary
    // directory.
    engine::Paths::setDocumentsDir("");

    PRNG unseeded;
    // Building without a seed differs from seeding with 0, which stands for 4: the first output
    // here is plain 0, so callers have to seed before they draw.
    EXPECT_EQ(unseeded.Next(), 0u);
}

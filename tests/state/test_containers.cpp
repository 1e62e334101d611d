/*
 * Checks the containers that pack several values into one player key of GameStateController. Lists
 * and hashes read their comma-separated text when built and write it back on save(), so the tests
 * build a second object to see what was stored. Keyed flags and the unlocker keep bits in one
 * integer and write each change at once. Much of the checking concerns the difference between an
 * empty, an unreadable and an absent value.
 */
#include "state/containers/GameStateFlags.h"
#include "state/containers/GameStateHash.h"
#include "state/containers/GameStateList.h"
#include "state/locks/GameStateUnlocker.h"
#include "tests/state/StateFixture.h"

#include <gtest/gtest.h>

namespace {

class ContainersTest : public statetest::StateTest {
protected:
    void SetUp() override { bootController(); }
};

using GSC = GameStateController;

} // namespace

TEST_F(ContainersTest, AListReadsFieldByFieldWithDefaultsPastTheEnd) {
    // Three fields, the middle one empty. An empty field reads as 0, and the default of 9 appears
    // only once the fields have run out.
    GSC::setPlayerStringForKey("pto", "5,,7");
    GameStateList list("pto");
    EXPECT_EQ(list.stateCount(), 3);
    EXPECT_EQ(list.nextInt(9), 5);
    EXPECT_EQ(list.nextInt(9), 0);
    EXPECT_EQ(list.nextInt(9), 7);
    EXPECT_EQ(list.nextInt(9), 9);

    GameStateList absent("nothing");
    EXPECT_EQ(absent.stateCount(), 0);
    EXPECT_EQ(absent.nextString("d"), "d");
    EXPECT_FALSE(absent.nextStringOrNone());

    // The text passed in is read instead of the "5,,7" stored under the same key. "x" gives 0 and
    // not the default 4, because the field exists.
    GameStateList fromCloud("pto", std::optional<std::string_view>("x,1.5,True"));
    EXPECT_EQ(fromCloud.nextInt(4), 0);
    EXPECT_FLOAT_EQ(fromCloud.nextFloat(0), 1.5f);
    EXPECT_TRUE(fromCloud.nextBool(false));
}

TEST_F(ContainersTest, AListDateThatDoesNotReadWarnsAndPastTheEndDoesNot) {
    DateTime d = DateTime::fromCivil(2024, 2, 29, 23, 59, 59);
    GameStateList list("dates");
    list.pushState(d);
    list.pushState("garbage");
    list.save();
    GameStateList read("dates");
    DateTime fallback = DateTime::fromCivil(2000, 1, 1);
    EXPECT_EQ(read.nextDate(fallback), d);
    // An unreadable date gives the caller's default, unlike an unreadable int, which gives 0.
    EXPECT_EQ(read.nextDate(fallback), fallback);
    EXPECT_TRUE(loggedWarning("[GameStateList] Could not parse time format: garbage"));
    log.lines.clear();
    EXPECT_EQ(read.nextDate(fallback), fallback);
    EXPECT_FALSE(loggedWarning("Could not parse"));
}

TEST_F(ContainersTest, AListIsWrittenWholeAndRefusesItemsThatWouldSplit) {
    GameStateList list("rec");
    list.pushState(3);
    list.pushState(2.5f);
    list.pushState("abc");
    // A null is stored as an empty field, so the items after it keep their places.
    list.pushState(nullptr);
    list.pushState(true);
    list.save();
    EXPECT_EQ(GSC::playerStringForKey("rec", ""), "3,2.5,abc,,True");

    list.reset();
    list.pushState(1);
    // The comma would turn one item into two and shift all later reads. The refused item leaves an
    // empty field behind, so 2 is still the third.
    list.pushState("a,b");
    list.pushState(2);
    list.save();
    EXPECT_EQ(GSC::playerStringForKey("rec", ""), "1,,2");
    EXPECT_TRUE(loggedError("[GameStateList] Refused an item of 'rec'"));
    GameStateList read("rec");
    EXPECT_EQ(read.nextInt(0), 1);
    EXPECT_EQ(read.nextString("?"), "");
    EXPECT_EQ(read.nextInt(0), 2);

    list.removeFromState();
    EXPECT_FALSE(GSC::playerKeyExists("rec"));
    GameStateList empty("e");
    empty.save();
    // Saving an empty list creates the key with empty text; only removeFromState() takes the key
    // away.
    EXPECT_EQ(GSC::playerStringForKey("e"), std::optional<std::string>(""));
}

TEST_F(ContainersTest, FlagsAreBitsOfOneInteger) {
    GameStateFlags flags(std::string("fl"));
    flags.setFlag(3, true);
    // Bit 3 alone is 1 << 3, which is 8.
    EXPECT_EQ(GSC::playerIntForKey("fl", 0), 8);
    flags.clear(0);
    flags.setFlag(31, true);
    // Bit 31 is the sign bit, so the stored integer is the smallest int. It is written as a
    // subtraction because 2147483648 does not fit in an int.
    EXPECT_EQ(GSC::playerIntForKey("fl", 0), -2147483647 - 1);
    EXPECT_TRUE(flags.flagIsSet(31));
    EXPECT_FALSE(flags[32]);
    // Positions run from 0 to 31. Setting one outside that range changes nothing, and reading one
    // gives false.
    flags.setFlag(32, true);
    flags.setFlag(-1, true);
    EXPECT_EQ(flags.intValue(), -2147483647 - 1);
    flags.setFlag(31, false);
    EXPECT_EQ(GSC::playerIntForKey("fl", 1), 0);

    // Built from a number, the flags have no key to write to. 5 is binary 101, and setting bit 1
    // adds 2, which makes 7.
    GameStateFlags unkeyed(5);
    unkeyed.setFlag(1, true);
    EXPECT_EQ(unkeyed.intValue(), 7);
    EXPECT_EQ(GameStateFlags::masks().size(), 32u);
}

TEST_F(ContainersTest, AHashPairsItemsAndFallsBackToTheCallersDefault) {
    // Items are taken in pairs, so "b" without a partner is dropped and one entry remains.
    GSC::setPlayerStringForKey("h", "a,1,b");
    GameStateHash hash("h");
    EXPECT_EQ(hash.stateCount(), 1);
    EXPECT_EQ(hash.intForKey("a", 0), 1);
    EXPECT_EQ(hash.intForKey("z", 7), 7);
    hash.setValueForKey("a", "x");
    // "x" is no integer, so the caller's 6 is returned, where a list would give 0.
    EXPECT_EQ(hash.intForKey("a", 6), 6);
    hash.setValueForKey("b", 2.5f);
    hash.setValueForKey("bad", "1,2");
    EXPECT_TRUE(loggedError("[GameStateHash] Refused the pair 'bad'"));
    hash.save();
    EXPECT_EQ(GSC::playerStringForKey("h", ""), "a,x,b,2.5");
    hash.removeKey("a");
    hash.save();
    GameStateHash read("h");
    EXPECT_FLOAT_EQ(read.floatForKey("b", 0), 2.5f);
    EXPECT_EQ(read.stringForKey("a", "none"), "none");
}

TEST_F(ContainersTest, TheUnlockerReleasesAndLocks) {
    GameStateUnlocker unlocker;
    unlocker.unlockItem(GameStateLocks::interstitials, true);
    // The lock's bit is bit 1, hence the stored 2.
    EXPECT_EQ(GSC::playerIntForKey("GSUNLK", 0), 2);
    EXPECT_TRUE(unlocker.itemIsUnlocked(GameStateLocks::interstitials));
    unlocker.lockAll();
    EXPECT_EQ(GSC::playerIntForKey("GSUNLK", -1), 0);
}

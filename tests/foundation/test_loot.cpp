/*
 * Fills weighted loot tables through the controller or through script commands, then draws from
 * them in two ways: a roulette that puts nothing aside, and a bag that hands out its keys until it
 * is empty. The controller is one shared instance and the random source is shared by the tables,
 * so the fixture resets both around each test. Where the exact pick matters the source is replaced
 * by a constant; elsewhere tests use one-key tables, sets or a fixed seed. Refused input is
 * checked through both the log and the state left behind.
 */
#include "engine/core/Random.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/loot/LootDropTableController.h"
#include "foundation/script/CommandDispatch.h"
#include "tests/foundation/FoundationFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class LootTest : public foundationtest::FoundationTest {
protected:
    // Registering also drops the tables filled so far, as the last test shows, so each test starts
    // without the rows of the one before.
    LootTest() { loot().registerConfigsMethods(); }
    // A constant source left in place would rig the draws of the tests that follow.
    ~LootTest() override { LootDropTable::setRandomSource(nullptr); }
    static LootDropTableController& loot() { return LootDropTableController::instance(); }
};

} // namespace

TEST_F(LootTest, RouletteTakesTheFirstRowThatReachesTheDrawAndTheBagTheFirstThatExceedsIt) {
    loot().addLootEntry("t", "a", 1);
    loot().addLootEntry("t", "b", 3);
    LootDropTable* table = loot().tableNamed("t");
    ASSERT_NE(table, nullptr);
    // A row's chance is its points over the table's total: 1 of 4 and 3 of 4.
    EXPECT_FLOAT_EQ(table->rows()[0].chance, 0.25f);
    EXPECT_FLOAT_EQ(table->rows()[1].chance, 0.75f);

    // The draw sits exactly on the running sum after "a", where the two rules part. Roulette asks
    // for a sum of at least 0.25 and stops at "a"; the bag asks for more than 0.25 and goes on to
    // "b", where the sum is 1.
    LootDropTable::setRandomSource([] { return 0.25f; });
    EXPECT_EQ(table->dropLoot(false), "a");
    EXPECT_EQ(table->dropLootFromBag(), "b");
    // The top draw is reached by the last row, since 0.25 + 0.75 is 1, so roulette still finds a
    // key at the upper end.
    LootDropTable::setRandomSource([] { return 1.0f; });
    EXPECT_EQ(table->dropLoot(false), "b");
}

TEST_F(LootTest, AOneKeyTableAlwaysAnswersThatKey) {
    // With a single key a repeat cannot be avoided, so the repick must accept it and come to an
    // end.
    loot().addLootEntry("solo", "only", 5);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(loot().dropLoot("solo"), "only");
}

TEST_F(LootTest, TheRepickAvoidsOneRepeat) {
    loot().addLootEntry("pair", "x", 1);
    loot().addLootEntry("pair", "y", 1);
    // The fixed seed makes the counts below the same on each run.
    engine::Random::initState(99);
    int repeats = 0, plainRepeats = 0;
    std::string last = loot().dropLoot("pair");
    for (int i = 0; i < 2000; ++i) {
        std::string next = loot().dropLoot("pair");
        repeats += next == last;
        last = next;
    }
    // Going to the table directly with false leaves the repick out, which gives the plain rate to
    // compare with.
    LootDropTable* table = loot().tableNamed("pair");
    last = table->dropLoot(false);
    for (int i = 0; i < 2000; ++i) {
        std::string next = table->dropLoot(false);
        plainRepeats += next == last;
        last = next;
    }
    // With the repick a repeat needs two equal draws in a row: about a quarter instead of a half.
    EXPECT_NEAR(repeats / 2000.0, 0.25, 0.05);
    // Over 2000 draws such a share strays by about 0.01, so 0.05 leaves wide room while keeping a
    // quarter and a half well apart.
    EXPECT_NEAR(plainRepeats / 2000.0, 0.5, 0.05);
}

TEST_F(LootTest, ABagHandsOutEveryKeyOnceThenRefills) {
    for (const char* key : {"a", "b", "c"})
        loot().addLootEntry("bag", key, 1);
    // Never filled: removing changes nothing and the first draw fills it whole.
    loot().removeEntriesFromLootBag("bag", {"a"});
    // A bag that was never filled counts as empty, although its table has three rows.
    EXPECT_TRUE(loot().lootBagIsEmpty("bag"));
    // A multiset leaves the order free but still shows a key drawn twice or not at all.
    std::multiset<std::string> drawn;
    for (int i = 0; i < 3; ++i)
        drawn.insert(loot().dropLootFromBag("bag"));
    EXPECT_EQ(drawn, (std::multiset<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(loot().lootBagIsEmpty("bag"));
    // Drawing from an empty bag first puts all three keys back and then takes one, which leaves
    // two.
    std::string fourth = loot().dropLootFromBag("bag");
    EXPECT_TRUE(fourth == "a" || fourth == "b" || fourth == "c");
    EXPECT_EQ(loot().remainingLootInBag("bag")->size(), 2u);

    // resetBag fills the bag at once, so the removal that follows takes effect, unlike the one
    // tried on the unfilled bag above.
    loot().resetBag("bag");
    loot().removeEntriesFromLootBag("bag", {"b", "c"});
    EXPECT_EQ(*loot().remainingLootInBag("bag"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(loot().dropLootFromBag("bag"), "a");
    // The bag draw overwrote the shared chances; the key list and roulette recompute them.
    EXPECT_EQ(*loot().allLootInTable("bag"), (std::vector<std::string>{"a", "b", "c"}));
    // Three rows of equal points are back at a third each, though the last bag draw had only "a"
    // to share the chances among.
    EXPECT_FLOAT_EQ(loot().tableNamed("bag")->rows()[0].chance, 1.0f / 3.0f);
}

TEST_F(LootTest, TheScriptCommandsFillTheTables) {
    // Fields are separated by tabs, and "Potions" and "potions" fill one table. "lots" is no
    // number: the row is logged with 0 points and its key stays out of the table. The two lines
    // that are cut short give the syntax errors checked below.
    CommandDispatch::execute(
        std::vector<std::string>{"lootEntry\tPotions\tstrength\t3", "lootEntry\tpotions\tice\tlots",
                                 "lootEntry\tpotions", "chunkedLootEntry\tquests\t10\tgoblin\t2",
                                 "chunkedLootEntry\tquests\t20\tbat\t2", "chunkedLootEntry\tquests\t10"});
    EXPECT_EQ(*loot().allLootInTable("POTIONS"), (std::vector<std::string>{"strength"}));
    EXPECT_TRUE(log.contains(engine::LogType::Info, "Low Loot Entry: potions : ice : 0"));
    EXPECT_TRUE(loggedError("syntax error. lootEntry <tableName> <lootKey> <chancePoints>"));
    EXPECT_TRUE(loggedError("syntax error. chunkedLootEntry <tableName> <chunk> <lootKey> <chancePoints>"));
    // A value picks the lowest chunk that is not below it: 5 and 10 both land in chunk 10, 11
    // moves on to chunk 20. Past the highest chunk the last one serves, so 35 also gives "bat".
    EXPECT_EQ(loot().dropChunkedLoot("quests", 5), "goblin");
    EXPECT_EQ(loot().dropChunkedLoot("quests", 10), "goblin");
    EXPECT_EQ(loot().dropChunkedLoot("quests", 11), "bat");
    EXPECT_EQ(loot().dropChunkedLoot("quests", 35), "bat");
    EXPECT_EQ(loot().dropChunkedLootFromBag("quests", 15), "bat");
}

TEST_F(LootTest, UnknownNamesAreLoggedAndAnsweredNeutrally) {
    EXPECT_EQ(loot().dropLoot("nothing"), "none");
    EXPECT_TRUE(loggedError("syntax error. no table entries for table: nothing"));
    EXPECT_EQ(loot().dropLootFromBag("nothing"), "none");
    EXPECT_TRUE(loggedError("syntax error. no table entries for loot bag: nothing"));
    // An unknown table counts as an empty bag, while the two list queries answer with nothing at
    // all; callers must test those before dereferencing them.
    EXPECT_TRUE(loot().lootBagIsEmpty("nothing"));
    EXPECT_EQ(loot().allLootInTable("nothing"), nullptr);
    EXPECT_FALSE(loot().remainingLootInBag("nothing"));
    loot().resetBag("nothing");
    EXPECT_TRUE(loggedError("syntax error. no table entries for bag: nothing"));

    // A failed chunked draw logs two errors, so the count is taken beforehand and the difference
    // compared.
    int before = errorCount();
    EXPECT_EQ(loot().dropChunkedLoot("nothing", 3), "none");
    EXPECT_EQ(errorCount(), before + 2);
    EXPECT_TRUE(loggedError("syntax error. no table entries for chunked table: nothing"));
    EXPECT_TRUE(loggedError("There is no chunked table for nothing"));
}

TEST_F(LootTest, BadRowsAreRefusedAndTablesCanBeDropped) {
    loot().addLootEntry("", "a", 1);
    EXPECT_TRUE(loggedError("the tableName is NULL"));
    loot().addLootEntry("t", "", 1);
    EXPECT_TRUE(loggedError("the lootKey is NULL"));
    loot().addLootEntry("t", "a", Command::kMissingInt);
    EXPECT_TRUE(loggedError("the points are in error"));
    // None of the three refused rows may leave an empty table behind.
    EXPECT_EQ(loot().tableNamed("t"), nullptr);
    // One row trips two checks at once: the missing chunk number, printed as -99999, and the
    // points of 0 that count as low.
    loot().addChunkedLootEntry("c", Command::kMissingInt, "a", 0);
    EXPECT_TRUE(loggedError("the chunkValue is in error"));
    EXPECT_TRUE(log.contains(engine::LogType::Info, "Low Loot Entry: c : a : -99999 : 0"));

    loot().addLootEntry("Keys", "Gold", 1);
    loot().addLootEntry("keys", "gold", 1);
    // Case is ignored in table names but kept in loot keys, so "Gold" and "gold" are two rows of
    // one table.
    EXPECT_EQ(*loot().allLootInTable("KEYS"), (std::vector<std::string>{"Gold", "gold"}));
    loot().clearLootTable("keys");
    EXPECT_EQ(loot().tableNamed("keys"), nullptr);

    loot().addLootEntry("offer", "starter", 2);
    // The command draws from the table in its first argument and stores the key under the name in
    // its second, blanks included. The one-row table makes the outcome certain.
    Command drop("lootDrop\toffer\tchosen offer");
    loot().lootDrop(drop);
    EXPECT_EQ(EnvironmentController::stringForKey("chosen offer"), std::optional<std::string>("starter"));
    loot().registerConfigsMethods();
    EXPECT_EQ(loot().tableNamed("offer"), nullptr);
}

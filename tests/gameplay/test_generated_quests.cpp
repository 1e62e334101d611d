// Quests built on the spot: the wilds camps, the training dummies and the first guild quest.
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/session/WildsQuestBuilder.h"
#include "tests/gameplay/SessionFixture.h"

#include <algorithm>
#include <cctype>

using namespace sessiontest;

namespace {

// Checks the quests that are generated rather than authored, first through WildsQuestBuilder
// directly and then through the driver's own generators. The expected enemies are worked out again
// here by shuffling the same roster with the same seed, so the tests hold for whatever order the
// shuffle gives. Levels count from one, while positions in a roster, a background list or the
// training start from zero, and most of the expected values turn on that shift.
std::vector<std::string> rosterOf(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("Enemy_" + std::to_string(i));
    return names;
}

// Repeats the builder's order for one pass through the roster: the cycle number is the seed, so
// equal cycles give equal orders. The names are put in lower case because the built stages hold
// them that way, "Enemy_3" becoming "enemy_3".
std::vector<std::string> shuffledForCycle(const std::vector<std::string>& roster, int cycle) {
    PRNG prng(false, static_cast<uint64_t>(cycle));
    std::vector<std::string> order = WildsQuestBuilder::shuffledRoster(roster, prng);
    for (auto& name : order)
        for (auto& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return order;
}

std::vector<int> levelsOf(const QuestDefinition& quest) {
    std::vector<int> levels;
    for (const auto& stage : quest.Stages)
        levels.push_back(stage.Level);
    return levels;
}

} // namespace

TEST(WildsQuestBuilderTest, EachRosterCycleUsesItsOwnSeededOrder) {
    const auto roster = rosterOf(12);
    const auto cycle0 = shuffledForCycle(roster, 0);
    const auto cycle1 = shuffledForCycle(roster, 1);
    // If both seeds gave the same order, the checks below could not tell which cycle a stage came
    // from.
    ASSERT_NE(cycle0, cycle1);

    auto first = WildsQuestBuilder::build(1, roster, {"a", "b", "c"}, 5);
    EXPECT_TRUE(first->IsWildsQuest);
    ASSERT_EQ(levelsOf(*first), (std::vector<int>{1, 2, 3, 4, 5}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(first->Stages[i].Enemy, cycle0[i]);

    // With 12 enemies, level L takes position (L - 1) % 12 of cycle (L - 1) / 12. Levels 11 and 12
    // are therefore positions 10 and 11 of cycle 0, and level 13 is position 0 of cycle 1, so one
    // camp spans two shuffles.
    auto straddling = WildsQuestBuilder::build(11, roster, {"a", "b", "c"}, 5);
    ASSERT_EQ(levelsOf(*straddling), (std::vector<int>{11, 12, 13, 14, 15}));
    EXPECT_EQ(straddling->Stages[0].Enemy, cycle0[10]);
    EXPECT_EQ(straddling->Stages[1].Enemy, cycle0[11]);
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(straddling->Stages[i].Enemy, cycle1[i - 2]) << "level " << 11 + i;

    // Building the same camp again must give the same enemies and background, which holds because
    // the seed comes from the level and not from an earlier call.
    auto again = WildsQuestBuilder::build(11, roster, {"a", "b", "c"}, 5);
    for (size_t i = 0; i < again->Stages.size(); ++i)
        EXPECT_EQ(again->Stages[i].Enemy, straddling->Stages[i].Enemy);
    EXPECT_EQ(again->BackgroundName, straddling->BackgroundName);
}

TEST(WildsQuestBuilderTest, EveryCycleMeetsEachEnemyOnce) {
    const auto roster = rosterOf(7);
    std::vector<std::string> met;
    // Camps of seven from levels 8 and 15 line up with the seven-enemy cycles 1 and 2, so each
    // name is due exactly twice. Both lists are sorted because the order within a cycle depends on
    // the shuffle.
    for (int start = 8; start <= 15; start += 7) {
        auto camp = WildsQuestBuilder::build(start, roster, {"x"}, 7);
        for (const auto& stage : camp->Stages)
            met.push_back(stage.Enemy);
    }
    std::sort(met.begin(), met.end());
    std::vector<std::string> expected;
    for (const auto& name : roster) {
        std::string lower = name;
        for (auto& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        expected.push_back(lower);
        expected.push_back(lower);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(met, expected);
}

TEST(WildsQuestBuilderTest, CampsCycleThroughTheBackgroundsInOrder) {
    // The background index is (start - 1) / 5 modulo the three names: level 11 gives 2, and level
    // 16 gives 3, which wraps to the first. The result is in lower case like the enemy names.
    const struct {
        int start;
        std::string background;
    } cases[] = {{1, "background_a"}, {6, "background_b"}, {11, "background_c"}, {16, "background_a"}};
    for (const auto& c : cases)
        EXPECT_EQ(WildsQuestBuilder::build(c.start, rosterOf(4),
                                           {"Background_A", "Background_B", "Background_C"}, 5)
                      ->BackgroundName,
                  c.background)
            << "camp from " << c.start;
}

TEST_F(SessionTest, WildsQuestWithBadInputStaysPlayable) {
    // Empty lists are reported as errors, yet the quest still has its two stages with the right
    // levels, so a caller gets something it can run.
    auto noRoster = WildsQuestBuilder::build(3, {}, {}, 2);
    EXPECT_EQ(levelsOf(*noRoster), (std::vector<int>{3, 4}));
    EXPECT_TRUE(loggedError("the enemy roster is empty"));
    EXPECT_TRUE(loggedError("there are no backgrounds"));

    // A start below one is raised to one before the levels are laid out, giving 1 and 2 rather
    // than -4 and -3. The warning quotes the value that was passed in.
    auto belowOne = WildsQuestBuilder::build(-4, rosterOf(3), {"b"}, 2);
    EXPECT_EQ(levelsOf(*belowOne), (std::vector<int>{1, 2}));
    EXPECT_FALSE(belowOne->Stages[0].Enemy.empty());
    EXPECT_TRUE(loggedWarning("invalid start level -4"));
}

TEST_F(SessionTest, DriverBuildsWildsCampsFromTheWiredRosters) {
    // With this hook empty the driver builds the camp itself, taking its names from the two hooks
    // set below.
    overseer->hooks.generateWildsQuest = nullptr;
    overseer->hooks.enemyRosterNames = [] { return rosterOf(12); };
    overseer->hooks.backgroundNames = [] {
        return std::vector<std::string>{"background_forest", "background_cave"};
    };
    setTuning(kLevelsPerCampInTheWildsKey, "3");
    boot();
    // At three levels a camp, level 4 opens the second one, so the background is at index (4 - 1)
    // / 3 = 1. Its enemy is still from cycle 0, at position 3.
    auto camp = overseer->generateWildsQuest(4);
    EXPECT_EQ(levelsOf(*camp), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(camp->BackgroundName, "background_cave");
    EXPECT_EQ(camp->Stages[0].Enemy, shuffledForCycle(rosterOf(12), 0)[3]);
}

TEST_F(SessionTest, TrainingDummyQuestStartsFromTheGivenIndex) {
    // The index is the zero-based dummy to start from: with a count of 4, index 1 leaves levels 2,
    // 3 and 4. A negative index is treated as 0, and a count of "0" gives three dummies.
    const struct {
        const char* count;
        int index;
        std::vector<int> levels;
    } cases[] = {
        {"0", 2, {3}}, {"0", 0, {1, 2, 3}}, {"1", 0, {1}}, {"4", 1, {2, 3, 4}}, {"0", -2, {1, 2, 3}}};
    for (const auto& c : cases) {
        setTuning(kEnemyCountForTutorialKey, c.count);
        auto quest = overseer->generateTutorialQuest1(c.index);
        EXPECT_FALSE(quest->IsWildsQuest);
        EXPECT_EQ(levelsOf(*quest), c.levels) << "count " << c.count << ", index " << c.index;
        // The base level follows the length of the whole training, not the stages left: count 4
        // from index 1 has three stages but a base level of 4.
        EXPECT_EQ(quest->BaseLevel, std::string(c.count) == "0" ? 3 : std::stoi(c.count));
        EXPECT_EQ(quest->BackgroundName, "background_forest");
        // There are three dummy pictures to name, so level 4 uses enemy_dummy_3 again.
        for (const auto& stage : quest->Stages)
            EXPECT_EQ(stage.Enemy, "enemy_dummy_" + std::to_string(std::min(stage.Level, 3)));
    }
}

TEST_F(SessionTest, FirstGuildQuestCyclesThreeEnemiesAndPaysAPotion) {
    overseer->hooks.generateQuestGiverName = [] { return std::string("Aldric the Bold"); };
    // Built before the count is set, to pin the default of two stages.
    auto byDefault = overseer->generateTutorialQuest2();
    EXPECT_EQ(levelsOf(*byDefault), (std::vector<int>{1, 2}));

    setTuning("enemy count for first quest", "4");
    auto quest = overseer->generateTutorialQuest2();
    EXPECT_FALSE(quest->IsWildsQuest);
    EXPECT_EQ(quest->QuestName, "Aldric the Bold");
    EXPECT_EQ(quest->BaseLevel, 4);
    ASSERT_EQ(levelsOf(*quest), (std::vector<int>{1, 2, 3, 4}));
    // The enemy is picked by position modulo three, so the fourth stage comes round to the bat
    // again.
    const char* enemies[] = {"enemy_bat_1", "enemy_slime_1", "enemy_thief_1", "enemy_bat_1"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(quest->Stages[i].Enemy, enemies[i]);
    EXPECT_EQ(quest->BackgroundName, "background_forest");
    ASSERT_EQ(quest->Rewards.size(), 1u);
    EXPECT_EQ(quest->Rewards[0].RewardType, QuestRewardType::SpecialAbility);
    EXPECT_EQ(quest->Rewards[0].RewardCount, 1);
}

TEST_F(SessionTest, WithoutAWiredGeneratorTheCampfireUsesTheDriversOwn) {
    pastTutorial();
    overseer->hooks.generateWildsQuest = nullptr;
    overseer->hooks.enemyRosterNames = [] { return rosterOf(5); };
    overseer->hooks.backgroundNames = [] {
        return std::vector<std::string>{"background_forest", "background_cave"};
    };
    // One level a camp makes the first fight a single level 1 enemy, which falls to one hit, and
    // puts the second camp at level 2.
    setTuning(kLevelsPerCampInTheWildsKey, "1");
    boot();
    overseer->startNewSession(overseer->generateWildsQuest(1), true);
    step();
    hit();
    runFor(2.1f);
    step(2);
    runFor(0.6f);
    ASSERT_TRUE(wasShown("CheckpointPanel"));
    // The checkpoint already shows the background of the camp to come: level 2 is camp index 1,
    // hence the cave.
    EXPECT_EQ(backgrounds.back(), "background_cave") << "the camp from level 2 follows";

    // Leaving with true goes on to the next camp. Level 2 is position 1 of cycle 0 in the roster
    // of five, which shows that the driver's own generator was used again.
    overseer->LeaveCheckpoint(true);
    step(2);
    runFor(0.6f);
    ASSERT_TRUE(overseer->currentQuest());
    EXPECT_TRUE(overseer->currentQuest()->IsWildsQuest);
    EXPECT_EQ(overseer->currentQuest()->Stages.front().Level, 2);
    EXPECT_EQ(overseer->currentQuest()->Stages.front().Enemy, shuffledForCycle(rosterOf(5), 0)[1]);
}

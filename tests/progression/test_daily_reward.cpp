// The daily reward: the row of days, one collection a day by the game clock, the growing gift,
// and the reminder question from the second collection on.

#include "engine/core/ui/Text.h"
#include "progression/daily/DailyRewardPanel.h"
#include "state/time/DeviceClock.h"
#include "tests/progression/GuildFixture.h"
#include "ui/localisation/LocalizationController.h"

#include <gtest/gtest.h>

namespace {

// A day in milliseconds, 86,400,000, the unit the manual clock is moved by.
constexpr int64_t kDay = 24 * 3600 * 1000LL;

// Builds the panel by hand with three day slots. It calls addAwardPanels first, so that collected
// coins have a panel and a queue to be shown by.
class DailyRewardTest : public guildtest::GuildTest {
protected:
    DailyRewardTest() {
        addAwardPanels();
        auto* texts = engine::GameObject::create("Texts")->addComponent<LocalizationController>();
        texts->currentLanguageDictionary["daily_reward_day"] = "Day <1>";
        setTuning("coins for daily reward", "10|20|30|40|50");
        auto* object = engine::GameObject::create("DailyRewardPanel");
        panel = object->addComponent<DailyRewardPanel>();
        for (int i = 0; i < 3; ++i) {
            auto* slot = engine::GameObject::create("Day" + std::to_string(i), object);
            // Only the first slot is kept as day1, since it is the one the panel hides when there
            // is no earlier day to show.
            if (i == 0) panel->day1 = slot;
            panel->dayTexts.emplace_back(
                engine::GameObject::create("Label", slot)->addComponent<engine::Text>());
            panel->dayCoinAmountTexts.emplace_back(
                engine::GameObject::create("Coins", slot)->addComponent<engine::Text>());
        }
        panel->collectButton = engine::GameObject::create("Collect", object);
        panel->collectedButton = engine::GameObject::create("Collected", object);
        DailyRewardHooks::current().tryShowPermissionPanel = [this] { ++permissionAsks; };
    }
    // Clears the hook, which holds this and would otherwise count into a destroyed fixture.
    ~DailyRewardTest() override { DailyRewardHooks::current() = DailyRewardHooks{}; }

    // Writes the two stored values directly, so a case can begin after nine collections without
    // making them.
    static void setDays(int collected, bool today) {
        GameStateController::setPlayerIntForKey(DailyRewardPanel::daysCollectedKey, collected);
        GameStateController::setPlayerIntForKey(DailyRewardPanel::lastCollectionDateKey,
                                                today ? TimeController::GetTodayInt() : 20260101);
    }
    // Refreshes the panel and writes the row as one line, with "-" for a hidden first slot. Both
    // buttons are read, so a panel that showed both would end in "collectcollected" and fail the
    // comparison.
    std::string row() {
        panel->panelWillMoveIn();
        std::string out;
        for (size_t i = 0; i < 3; ++i) {
            if (i == 0 && !panel->day1->activeSelf()) {
                out += "- ";
                continue;
            }
            out += panel->dayTexts[i]->text() + ":" + panel->dayCoinAmountTexts[i]->text() + " ";
        }
        return out + (panel->collectButton->activeSelf() ? "collect" : "") +
               (panel->collectedButton->activeSelf() ? "collected" : "");
    }
    // Moves the panel in again before the press, so the button acts on the current date and count.
    void collect() {
        panel->panelWillMoveIn();
        panel->collectButtonPressed();
    }

    DailyRewardPanel* panel = nullptr;
    int permissionAsks = 0;
};

} // namespace

TEST_F(DailyRewardTest, TheRowShowsTheLastDayTodayAndTheNextOnes) {
    struct Case {
        int collected;
        bool today;
        // The middle slot is today. After 3 days, with none collected today, the row is 3, 4, 5;
        // once day 3 is today's, it is 2, 3, 4. The list has five gifts and later days repeat the
        // last, so days 9 to 11 show 50.
        const char* row;
    } cases[] = {
        {0, false, "- Day 1:10 Day 2:20 collect"},         {1, true, "- Day 1:10 Day 2:20 collected"},
        {1, false, "Day 1:10 Day 2:20 Day 3:30 collect"},  {3, false, "Day 3:30 Day 4:40 Day 5:50 collect"},
        {3, true, "Day 2:20 Day 3:30 Day 4:40 collected"}, {9, false, "Day 9:50 Day 10:50 Day 11:50 collect"},
    };
    for (const Case& c : cases) {
        setDays(c.collected, c.today);
        EXPECT_EQ(row(), c.row) << c.collected << (c.today ? " collected today" : "");
    }
}

TEST_F(DailyRewardTest, OneGiftADayByTheClockAndNoneForAClockTurnedBack) {
    EXPECT_TRUE(DailyRewardPanel::hasDailyRewardToCollect());
    const int coins = overseer->coinCount();
    collect();
    // The second press on the same day pays nothing, so the total stays at 10.
    collect();
    EXPECT_EQ(overseer->coinCount(), coins + 10);
    EXPECT_EQ(row(), "- Day 1:10 Day 2:20 collected");
    EXPECT_FALSE(DailyRewardPanel::hasDailyRewardToCollect());

    // One day back is a different date from the last collection but an earlier one, so comparing
    // for "not the same day" would wrongly pay here.
    DeviceClock::advanceManualClock(-kDay);
    EXPECT_FALSE(DailyRewardPanel::hasDailyRewardToCollect());
    collect();
    EXPECT_EQ(overseer->coinCount(), coins + 10);

    // From one day back, three days forward lands two days after the first collection. The second
    // gift, 20, is paid and makes 30 in all. The count goes to 2, so the missed day neither resets
    // the row nor skips a gift.
    DeviceClock::advanceManualClock(3 * kDay); // a missed day changes nothing but the date
    collect();
    EXPECT_EQ(overseer->coinCount(), coins + 30);
    EXPECT_EQ(GameStateController::playerIntForKey(DailyRewardPanel::daysCollectedKey, 0), 2);
}

TEST_F(DailyRewardTest, TheReminderQuestionFollowsTheCoinPanelFromTheSecondCollection) {
    collect();
    closeAward();
    EXPECT_EQ(permissionAsks, 0);
    DeviceClock::advanceManualClock(kDay);
    collect();
    // Long enough for the second coin panel to be up but not closed, so a question asked too early
    // would be counted here.
    step(30);
    EXPECT_EQ(permissionAsks, 0) << "only once the coin panel has closed";
    closeAward();
    EXPECT_EQ(permissionAsks, 1);
}

TEST_F(DailyRewardTest, WithoutAListOfGiftsNothingIsPaidAndTheDayWaits) {
    setTuning("coins for daily reward", "");
    EXPECT_EQ(row(), "- Day 1:0 Day 2:0 collect");
    panel->collectButtonPressed();
    EXPECT_TRUE(loggedError("[DailyRewardPanel]"));
    // The failed press must not mark the day as collected, or the player would lose the gift for
    // that day.
    EXPECT_TRUE(DailyRewardPanel::hasDailyRewardToCollect());
}

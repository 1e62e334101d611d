/*
 * Turns two stored values, the count of days collected and the last collection date, into the row
 * of days and the gift. updateDisplay works out coinsToReceive as it fills the row, and
 * collectButtonPressed pays that same number, so the display must be refreshed before a press;
 * panelWillMoveIn sees to that. After the coin panel closes, coinPanelDidClose asks the reminder
 * question when due and logs the coins.
 */
#include "progression/daily/DailyRewardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/animation/SimpleAnimator.h"
#include "progression/awards/AwardPanels.h"
#include "progression/economy/EconomyAnalyticsHook.h"
#include "state/clock/TimeController.h"
#include "state/store/GameStateController.h"
#include "ui/localisation/LocalizationController.h"

#include <algorithm>

namespace {

DailyRewardHooks dailyRewardHooks;

std::string dayLabel(int day) {
    std::string text = LocalizationController::stringForKey("daily_reward_day");
    const std::string number = std::to_string(day);
    // Replaces each placeholder in the text, resuming the search after the digits just inserted.
    for (size_t at = text.find("<1>"); at != std::string::npos; at = text.find("<1>", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

} // namespace

DailyRewardHooks& DailyRewardHooks::current() {
    return dailyRewardHooks;
}

DailyRewardPanel::DailyRewardPanel() {
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
    handle("panelDidMoveIn", [this](const std::any&) { panelDidMoveIn(); });
    handle("panelWillMoveOut", [this](const std::any&) { panelWillMoveOut(); });
}

// The date's digits run from year to day, so comparing the numbers compares the dates. A player
// who never collected reads 0, which is before any day.
bool DailyRewardPanel::hasDailyRewardToCollect() {
    return GameStateController::playerIntForKey(lastCollectionDateKey, 0) < TimeController::GetTodayInt();
}

int DailyRewardPanel::coinsForDay(int index) {
    const std::vector<int>& coins = EnvironmentController::intListForKey("coins for daily reward");
    // Checked first because an empty list would give clamp an upper bound of -1, below its lower
    // one.
    if (coins.empty()) {
        TDebug::LogError("[DailyRewardPanel] \"coins for daily reward\" has no entries; the gift is 0 coins");
        return 0;
    }
    // With the entries 10, 20, 30, index 1 gives 20, index 5 gives the last entry, 30, and index
    // -1 gives 10.
    return coins[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(coins.size()) - 1))];
}

void DailyRewardPanel::updateDisplay() {
    const int days = GameStateController::playerIntForKey(daysCollectedKey, 0);
    daysCollected = days;
    const bool collected =
        GameStateController::playerIntForKey(lastCollectionDateKey, 0) >= TimeController::GetTodayInt();
    // Collecting raises the count by one; taking it off again keeps today in slot 1. With 3 days
    // collected, slot 1 shows day 4 and the coins at index 3; after the press the count is 4 and
    // slot 1 still shows day 4 and index 3.
    const int backOne = collected ? 1 : 0;
    // The previous day shows once there is one before today's.
    const size_t first = (days == 0 || (days == 1 && collected)) ? 1 : 0;
    if (engine::GameObject* previous = day1.get()) previous->setActive(first == 0);
    for (size_t i = first; i < dayTexts.size(); ++i)
        if (engine::Text* text = dayTexts[i].get())
            text->setText(dayLabel(days + static_cast<int>(i) - backOne));
    for (size_t i = first; i < dayCoinAmountTexts.size(); ++i) {
        const int coins = coinsForDay(days + static_cast<int>(i) - 1 - backOne);
        if (engine::Text* text = dayCoinAmountTexts[i].get()) text->setText(std::to_string(coins));
        // Slot 1 is today, so the gift is the amount on show, even when that slot has no text
        // object.
        if (i == 1) coinsToReceive = coins;
    }
    // With fewer than two coin slots the loop never reaches today; this is the same index it would
    // have used for slot 1.
    if (dayCoinAmountTexts.size() < 2) coinsToReceive = coinsForDay(days - backOne);
    if (engine::GameObject* button = collectButton.get()) button->setActive(!collected);
    if (engine::GameObject* mark = collectedButton.get()) mark->setActive(collected);
    if (engine::GameObject* chest = chestClosed.get()) chest->setActive(!collected);
    if (engine::GameObject* chest = chestOpen.get()) chest->setActive(collected);
    if (engine::Image* marker = todayMarker.get()) marker->picture = collected ? donePicture : todayPicture;
}

void DailyRewardPanel::panelWillMoveIn() {
    if (SimpleAnimator* animator = mover.get()) animator->moveToFront();
    buttonPressed = false;
    updateDisplay();
}

void DailyRewardPanel::panelDidMoveIn() {
    if (SimpleAnimator* animator = mover.get()) animator->goForward();
}

void DailyRewardPanel::panelWillMoveOut() {
    if (SimpleAnimator* animator = mover.get()) animator->goReverse();
}

void DailyRewardPanel::collectButtonPressed() {
    // The flag stops a second press while the panel is up, the stored date a second gift on the
    // same day.
    if (buttonPressed || !hasDailyRewardToCollect()) return;
    // Leaves before anything is recorded, so the day is not used up.
    if (coinsToReceive <= 0) {
        TDebug::LogError("[DailyRewardPanel] No coins to give for day " + std::to_string(daysCollected + 1));
        return;
    }
    buttonPressed = true;
    daysCollected = GameStateController::incrementPlayerIntForKey(daysCollectedKey, 1);
    GameStateController::setPlayerIntForKey(lastCollectionDateKey, TimeController::GetTodayInt());
    // Copied so that the callback reports this gift, whatever the members hold by the time the
    // coin panel closes.
    const int coins = coinsToReceive;
    const int collected = daysCollected;
    engine::Handle<DailyRewardPanel> self(this);
    AwardPanelCoins::awardCoins(coins, [self, coins, collected] {
        if (DailyRewardPanel* panel = self.get()) panel->coinPanelDidClose(coins, collected);
    });
    // The gift and the day it was taken are one change: saved together at once.
    GameStateController::save();
    // The stored date is now today's, so this switches the button, chest and marker to their
    // collected look.
    updateDisplay();
}

void DailyRewardPanel::coinPanelDidClose(int coins, int collected) {
    int needed = EnvironmentController::intForKey("min daily rewards collected for notification permission");
    // Without a positive setting the question waits for the second gift: a count of 1 does not
    // ask, 2 and above do.
    if (needed <= 0) needed = 2;
    if (collected >= needed)
        AnimationHelper::playAfterDelay(this, permissionDelay, [] {
            // The hook is looked up when the delay ends, not when it starts, and is skipped if
            // none is installed.
            if (DailyRewardHooks::current().tryShowPermissionPanel)
                DailyRewardHooks::current().tryShowPermissionPanel();
        });
    EconomyAnalyticsHook& analytics = EconomyAnalyticsHook::current();
    if (analytics.logEventCurrencyAcquiredCoins) analytics.logEventCurrencyAcquiredCoins(coins, "daily");
}

/*
 * Fills the hook tables through which the puzzle, the session driver and the guild's screens reach
 * quests, rewards, panels and analytics. The installed functions hold no pointers to those
 * objects: where an object may be absent, it is looked up at each call. Wiring can therefore come
 * before the objects exist, and a call made without them does nothing or returns false.
 */
#include "game/boot/GuildWiring.h"

#include "gameplay/puzzle/Puzzle.h"
#include "gameplay/session/SessionHooks.h"
#include "progression/quests/MedievalNameGenerator.h"
#include "progression/quests/ProgressDisplay.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestRewardPayout.h"
#include "progression/screens/GameOverPanel.h"
#include "progression/screens/GuildScreenHooks.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"

namespace {

// Drops the event when there is no analytics controller. The call runs before this returns, so the
// callers' lambdas may capture their arguments by reference.
template <class Call> void withAnalytics(Call call) {
    if (auto* analytics = SnorvyQuestAnalyticsController::instance()) call(*analytics);
}

} // namespace

void wireGuildServices() {
    PuzzleHooks& puzzle = Puzzle::hooks();
    puzzle.areAnyQuestsOnCooldown = [] {
        const QuestController* quests = QuestController::instanceIfPresent();
        // With no quest controller the answer is false, the same as when no quest is cooling down.
        return quests != nullptr && quests->AreAnyQuestsOnCooldown();
    };
    puzzle.removeCooldownForNextQuest = [] {
        if (QuestController* quests = QuestController::instanceIfPresent())
            quests->RemoveCooldownForNextQuest();
    };
    // Sets a static flag, so no game over panel has to exist at this moment.
    puzzle.showFoundQuest = [] { GameOverPanel::showFoundQuest = true; };

    GuildScreenHooks& screens = GuildScreenHooks::current();
    screens.logEventCurrencySpentCoins = [](int amount, std::string_view itemID) {
        withAnalytics([&](auto& a) { a.logEventCurrencySpentCoins(amount, itemID); });
    };
    screens.logEventQuestUnlocked = [](std::string_view questID, int cost) {
        withAnalytics([&](auto& a) { a.logEventQuestUnlocked(questID, cost); });
    };
    screens.logEventStoreOpened = [] { withAnalytics([](auto& a) { a.logEventStoreOpened(); }); };
    screens.logEventCampfireUnlocked = [](std::string_view method) {
        withAnalytics([&](auto& a) { a.logEventCampfireUnlocked(method); });
    };
    screens.logEventWildsLevelQuit = [](int attempts, int level) {
        withAnalytics([&](auto& a) { a.logEventWildsLevelQuit(attempts, level); });
    };
    screens.logEventQuestQuit = [](std::string_view questID, int attempts, int level, int stageCount,
                                   int stageIndex) {
        withAnalytics(
            [&](auto& a) { a.logEventQuestQuit(questID, attempts, level, stageCount, stageIndex); });
    };
}

// Assigns only the quest, game over and progress strip hooks, leaving the others in the struct as
// they were. Replacing the struct with a fresh one afterwards would lose these, so any reset has
// to come first.
void wireGuildSession(SessionHooks& hooks) {
    hooks.questDidComplete = [](const QuestDefinition& quest) { QuestRewardPayout::questDidComplete(quest); };
    hooks.generateQuestGiverName = [] { return MedievalNameGenerator::GenerateName(); };
    hooks.showGameOver = [] { GameOverPanel::showGameOver(); };
    hooks.bootstrapProgressDisplay = [] {
        // The strip is looked up anew in each of these three hooks, so a call without one is
        // simply skipped.
        if (ProgressDisplay* strip = ProgressDisplay::instanceIfPresent()) strip->Bootstrap();
    };
    hooks.showProgressDisplay = [](const QuestDefinition& quest, int stageIndex) {
        if (ProgressDisplay* strip = ProgressDisplay::instanceIfPresent()) strip->Show(quest, stageIndex);
    };
    hooks.hideProgressDisplay = [] {
        if (ProgressDisplay* strip = ProgressDisplay::instanceIfPresent()) strip->Hide();
    };
}

/*
 * Gives tasks their shared tools, pressing buttons and running keyed actions, and defines the
 * simple tasks built on them. queueTasks only lines up work on the bot; a queued lambda runs
 * later, so it holds a handle and does nothing if the task has gone. Presses end in pressButton,
 * which passes the button to the bot.
 */
#include "devtools/autotest/AutotestTask.h"

#include "devtools/autotest/AutotestController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ui/Button.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/log/TDebug.h"

std::vector<AutotestTask*> AutotestTask::activeTasks() {
    std::vector<AutotestTask*> out;
    // The result isn't sorted by priority; that is left to the caller.
    for (AutotestTask* task : engine::findObjectsOfType<AutotestTask>())
        if (task->isActiveAndEnabled()) out.push_back(task);
    return out;
}

void AutotestTask::pressButton(engine::Button* theButton) {
    // The interval is reset even when no button was found, and a null button is still passed on to
    // the bot.
    AutotestController::resetActionInterval(0.35f);
    if (AutotestController* bot = AutotestController::instance()) bot->pressFingerDownOnButton(theButton);
}

void AutotestTask::pressButtonWithName(std::string_view buttonName) {
    AutotestController* bot = AutotestController::instance();
    pressButton(bot ? bot->getButton(buttonName) : nullptr);
}

void AutotestTask::pressClose() {
    AutotestController* bot = AutotestController::instance();
    engine::Button* b = bot ? bot->getButton("close") : nullptr;
    if (!b && bot) b = bot->getButton("closebutton");
    pressButton(b);
}

void AutotestTask::addAction(std::string_view key, Action theAction) {
    // Keys are lowercased here and in performAction, so "Buy" and "buy" share one entry and the
    // later action replaces the earlier.
    actionMap[asciiLowercase(key)] = std::move(theAction);
}

void AutotestTask::clearActionMap() {
    actionMap.clear();
}

bool AutotestTask::performAction(std::string_view key) {
    auto it = actionMap.find(asciiLowercase(key));
    if (it == actionMap.end()) return false;
    // Calling an empty std::function would throw, so a key registered without an action does
    // nothing yet still counts as handled.
    if (it->second) it->second();
    return true;
}

bool AutotestTask::performLootAction(LootDropTable& lootTable) {
    const std::string key = lootTable.dropLoot(true);
    TDebug::LogBlue("Autotester loot action: " + key + " " + gameObject()->name());
    // False means that the drawn key has no entry in actionMap.
    return performAction(key);
}

LootDropTable& autotestTable(std::optional<LootDropTable>& table, const std::vector<LootEntry>& entries) {
    // Entries are read just once: changes to them after the first draw don't reach the table
    // unless the optional is reset.
    if (!table) {
        table.emplace();
        for (const LootEntry& entry : entries)
            table->addEntry(entry);
    }
    return *table;
}

void AutotestJustClose::queueTasks() {
    AutotestController* bot = AutotestController::instance();
    if (!bot) return;
    bot->queueWait();
    bot->queueTask([self = engine::Handle<AutotestJustClose>(this)] {
        if (AutotestJustClose* me = self.get()) me->pressClose();
    });
}

void AutotestJustWait::queueTasks() {
    AutotestController* bot = AutotestController::instance();
    if (!bot) return;
    bot->queueLongWait();
    bot->queueLongWait();
}

// Queues wait, the task's pick, wait; the pick does nothing once the task is gone.
template <class Task> void queuePick(Task* task) {
    AutotestController* bot = AutotestController::instance();
    if (!bot) return;
    bot->queueWait();
    bot->queueTask([self = engine::Handle<Task>(task)] {
        if (Task* me = self.get()) me->pickButton();
    });
    bot->queueWait();
}

void AutotestLootButton::queueTasks() {
    queuePick(this);
}

void AutotestLootButton::pickButton() {
    pressButtonWithName(autotestTable(lootTable, lootTableEntries).dropLoot(true));
}

void AutotestRandomPick::queueTasks() {
    queuePick(this);
}

bool AutotestRandomPick::excludeButton(const engine::Button* theButton) const {
    const std::string name = asciiLowercase(theButton->gameObject()->name());
    for (const std::string& excluded : exclusionList)
        if (asciiLowercase(excluded) == name) return true;
    return false;
}

void AutotestRandomPick::pickButton() {
    std::vector<engine::Button*> choices;
    for (engine::Button* button : engine::findObjectsOfType<engine::Button>())
        if (!excludeButton(button)) choices.push_back(button);
    engine::Button* chosen = nullptr;
    // The check keeps an empty list from being indexed; with every button excluded, pressButton
    // gets null. Three choices give an index from 0 to 2.
    if (!choices.empty())
        chosen = choices[static_cast<size_t>(engine::Random::range(0, static_cast<int>(choices.size())))];
    pressButton(chosen);
}

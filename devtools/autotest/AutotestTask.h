#pragma once
// What the autotest bot should do on one screen. Tasks sit on the screens they serve, so only
// the tasks of the screens shown are active; the bot asks the active one of highest priority to
// queue its next few actions whenever its queue runs dry.

#include "engine/core/Component.h"
#include "foundation/loot/LootDropTable.h"
#include "foundation/loot/LootEntry.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
}

class AutotestTask : public engine::Component {
public:
    using Action = std::function<void()>;

    std::map<std::string, Action> actionMap;
    int priority = 0;

    // The tasks of the loaded scenes on active objects, in the engine's listing order.
    static std::vector<AutotestTask*> activeTasks();

    virtual void queueTasks() {}

    void pressButton(engine::Button* theButton);
    void pressButtonWithName(std::string_view buttonName);
    void pressClose();
    void addAction(std::string_view key, Action theAction);
    void clearActionMap();
    bool performAction(std::string_view key);
    bool performLootAction(LootDropTable& lootTable);
};

// Waits, then presses the screen's close button.
class AutotestJustClose : public AutotestTask {
public:
    void queueTasks() override;
};

// Lets the screen run on its own for a while.
class AutotestJustWait : public AutotestTask {
public:
    void queueTasks() override;
};

// Presses one of a weighted list of buttons.
class AutotestLootButton : public AutotestTask {
public:
    std::vector<LootEntry> lootTableEntries;
    std::optional<LootDropTable> lootTable;

    void queueTasks() override;
    void pickButton();
};

// Presses any active button but the excluded ones.
class AutotestRandomPick : public AutotestTask {
public:
    std::vector<std::string> exclusionList;

    void queueTasks() override;
    void pickButton();
    bool excludeButton(const engine::Button* theButton) const;
};

// The table of a weighted task, built once on its first draw.
LootDropTable& autotestTable(std::optional<LootDropTable>& table, const std::vector<LootEntry>& entries);

// What the autotest bot does on these screens: collect what waits, answer the questions, and
// never rate (that would open the browser).
#include "game/scenes/retention/RetentionScreens.h"

#include "devtools/autotest/AutotestTask.h"
#include "engine/core/GameObject.h"

#include <initializer_list>
#include <utility>

void addRetentionBotTask(engine::GameObject* screen, int priority,
                         std::initializer_list<std::pair<const char*, int>> buttons) {
    auto* task = screen->addComponent<AutotestLootButton>();
    task->priority = priority;
    for (const auto& [name, weight] : buttons)
        task->lootTableEntries.push_back({name, weight, 0});
}

#pragma once
// The bot in the wardrobe: presses its buttons and swipes its carousels, drawn from a weighted
// table whose keys name buttons ("...Button") or carousels ("...ScrollView").

#include "devtools/autotest/AutotestTask.h"

class AutotestAvatarCustomisation : public AutotestTask {
public:
    std::vector<LootEntry> lootTableEntries;
    std::optional<LootDropTable> lootTable;

    void queueTasks() override;
    void doAThing();
    void moveScrollView(std::string_view scrollViewName);
};

#pragma once
// The quest guild. It registers "defineQuestLevel" and "defineQuestReward" so the configuration
// text can name them, and owns the quest board (CurrentQuests) stored under "QC_CQ"; quest
// generation arrives later.

#include "foundation/script/Command.h"
#include "foundation/singletons/SingletonComponent.h"
#include "progression/quests/QuestBoardStore.h"

class QuestController : public SingletonComponent<QuestController> {
public:
    static constexpr const char* questSaveKey = "QC_CQ";

    // Before the configuration step: registers the content commands.
    void BootstrapStage1();
    // After every step has booted: reads the stored board.
    void BootstrapStage2() { loadQuests(); }

    void defineQuestLevel(Command& command);
    void defineQuestReward(Command& command);

    // The board: the board screen and the session driver hold the same records.
    QuestBoardStore::Board CurrentQuests;

    void saveQuests() const { QuestBoardStore::save(questSaveKey, CurrentQuests); }
    void loadQuests() { CurrentQuests = QuestBoardStore::load(questSaveKey); }
};

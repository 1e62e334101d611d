#pragma once
// The quest guild: the board of guild quests (a fixed number of slots) stored under "QC_CQ",
// generated from the level bands and rewards the configuration text defines, replaced once
// finished or skipped, with the replacement put on a cooldown. The fight asks it about cooldowns
// (quest targets) and the reminders ask when every quest is ready again.

#include "foundation/script/Command.h"
#include "foundation/singletons/SingletonComponent.h"
#include "progression/quests/QuestBoardStore.h"
#include "progression/quests/QuestFlavour.h"
#include "progression/quests/QuestGuildHooks.h"
#include "progression/quests/QuestMetas.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QuestController : public SingletonComponent<QuestController> {
public:
    static constexpr const char* questSaveKey = "QC_CQ";
    // Where an unreadable board is kept, so a bad save never silently loses what it held.
    static constexpr const char* unreadableBoardKey = "QC_CQ_unreadable";

    // The board, in slot order. The board screen and the session driver hold the same records.
    QuestBoardStore::Board CurrentQuests;
    std::vector<QuestLevelMeta> questLevelMetas;
    std::vector<QuestRewardMeta> questRewardMetas;
    std::map<std::string, QuestRewardMeta, std::less<>> questRewardLootMapping;
    int questRewardMinSnorvyPointCost = 0;

    // Before the configuration step: registers "defineQuestLevel" and "defineQuestReward".
    void BootstrapStage1();
    // After every step has booted: reads the board, fills its slots, deals out the slot
    // requirements and saves it.
    void BootstrapStage2();

    void defineQuestLevel(Command& command);
    void defineQuestReward(Command& command);

    void SaveState() const;
    // The new quest, or null when the quest is not on the board.
    std::shared_ptr<QuestDefinition> ReplaceQuest(const std::shared_ptr<QuestDefinition>& questToReplace);
    bool AreAnyQuestsOnCooldown() const;
    // The cooling quest closest to ready (the first in slot order on a tie) is ready at once.
    void RemoveCooldownForNextQuest();
    float MinutesUntilAllQuestsAreOffCooldown() const;

    // Generation; public so tests can drive each step.
    std::shared_ptr<QuestDefinition> GenerateMission();
    QuestFlavour GetQuestFlavour();
    void IncreaseEnemyToCaptain(QuestStageDefinition& stage);
    std::string GenerateRequiredItem();
    int GenerateRequiredLevel();
    std::vector<QuestReward> GenerateRewards(float snorvyPoints);
    int GetNumberOfQuestsWithRequirements() const;

    // A configuration that never lets a draw succeed would spin these loops for good; past the
    // bound the fallback the comment at each loop names is used.
    static constexpr int maxDraws = 1000;

private:
    void loadQuests();
    int furthestWildsLevel() const;
    int boardIndexOf(const QuestDefinition* quest) const;
    std::vector<std::string> enemiesForStages(int count);
};

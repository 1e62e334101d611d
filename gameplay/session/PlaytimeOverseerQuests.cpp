// Quests built on the spot: one camp of the endless wilds, the training dummies of the first run
// and the first guild quest. The wilds use their own seeded generator so that the same level
// meets the same enemy on every device.
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "gameplay/session/WildsCamp.h"
#include "gameplay/session/WildsQuestBuilder.h"

#include <algorithm>
#include <utility>

std::shared_ptr<QuestDefinition> PlaytimeOverseer::wildsQuestFrom(int startLevel) const {
    if (hooks.generateWildsQuest) return hooks.generateWildsQuest(startLevel);
    return generateWildsQuest(startLevel);
}

std::shared_ptr<QuestDefinition> PlaytimeOverseer::generateWildsQuest(int startLevel) const {
    std::vector<std::string> roster =
        hooks.enemyRosterNames ? hooks.enemyRosterNames() : std::vector<std::string>{};
    std::vector<std::string> backgrounds =
        hooks.backgroundNames ? hooks.backgroundNames() : std::vector<std::string>{};
    int campSize = levelsPerBackground_ > 0 ? levelsPerBackground_ : WildsCamp::levelsPerCamp();
    return WildsQuestBuilder::build(startLevel, roster, backgrounds, campSize);
}

std::shared_ptr<QuestDefinition> PlaytimeOverseer::generateTutorialQuest1(int startingLevelIndex) const {
    auto quest = std::make_shared<QuestDefinition>();
    quest->IsWildsQuest = false;
    int count = EnvironmentController::intForKey(kEnemyCountForTutorialKey);
    if (count <= 0) count = 3;
    quest->BaseLevel = count;
    // A negative index would add dummies with no hit points, which can never be beaten.
    if (startingLevelIndex < 0) {
        TDebug::LogWarning("[PlaytimeOverseer] generateTutorialQuest1 - invalid starting level index " +
                           std::to_string(startingLevelIndex) + ", starting from the first dummy");
        startingLevelIndex = 0;
    }
    // The dummies grow sturdier: straw, then wood, then iron; a longer training repeats the last.
    for (int level = startingLevelIndex + 1; level <= count; ++level)
        quest->Stages.push_back({level, "enemy_dummy_" + std::to_string(std::min(level, 3))});
    quest->BackgroundName = "background_forest";
    return quest;
}

std::shared_ptr<QuestDefinition> PlaytimeOverseer::generateTutorialQuest2() const {
    static const char* const enemies[] = {"enemy_bat_1", "enemy_slime_1", "enemy_thief_1"};
    auto quest = std::make_shared<QuestDefinition>();
    quest->IsWildsQuest = false;
    if (hooks.generateQuestGiverName) quest->QuestName = hooks.generateQuestGiverName();
    int count = EnvironmentController::intForKey("enemy count for first quest");
    if (count <= 0) count = 2;
    quest->BaseLevel = count;
    for (int i = 0; i < count; ++i)
        quest->Stages.push_back({i + 1, enemies[i % 3]});
    quest->BackgroundName = "background_forest";
    quest->Rewards.emplace_back(QuestRewardType::SpecialAbility, 1);
    return quest;
}

#pragma once
// What the session driver asks of the parts of the game it may not link: the quest screens and
// the progress strip (progression), analytics, ads, leaderboards and Facebook (services), and the
// gameplay parts that are wired per scene (enemy, scenery, avatar voices, potion looks, wilds
// quests). game/ fills these at boot. An unset hook does nothing, answers neutrally and is listed
// as missing. The optional ones may stay unset: sound and navigation then go to the
// SoundController and the MenuController, and wilds quests come from the driver's own generator.
#include "foundation/hooks/Hook.h"
#include "gameplay/quests/QuestDefinition.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SessionHooks {
    // Enemy and scenery.
    Hook<bool()> isTutorialEnemy{"SessionHooks.isTutorialEnemy"};
    Hook<std::string()> currentEnemyType{"SessionHooks.currentEnemyType"};
    Hook<void(std::string_view backgroundName)> switchBackground{"SessionHooks.switchBackground"};
    // Leave unset to use the driver's own generator over the two rosters below.
    Hook<std::shared_ptr<QuestDefinition>(int startLevel)> generateWildsQuest{
        "SessionHooks.generateWildsQuest", HookKind::optional};
    // Enemy and background asset names in scene order (used lower-cased); the order fixes the
    // wilds sequence.
    Hook<std::vector<std::string>()> enemyRosterNames{"SessionHooks.enemyRosterNames"};
    Hook<std::vector<std::string>()> backgroundNames{"SessionHooks.backgroundNames"};
    // The quest-giver name of the first guild quest.
    Hook<std::string()> generateQuestGiverName{"SessionHooks.generateQuestGiverName"};

    // Hero.
    Hook<std::string()> currentAvatarAttackVOKey{"SessionHooks.currentAvatarAttackVOKey"};
    Hook<std::string()> currentAvatarDeathVOKey{"SessionHooks.currentAvatarDeathVOKey"};

    // The last stage of a guild quest fell (not the training dummies): the guild stores the
    // finished board and the rewards owed in this same frame.
    Hook<void(const QuestDefinition& quest)> questDidComplete{"SessionHooks.questDidComplete"};

    // Screens and the stage progress strip.
    Hook<void()> bootstrapProgressDisplay{"SessionHooks.bootstrapProgressDisplay"};
    Hook<void(const QuestDefinition& quest, int stageIndex)> showProgressDisplay{
        "SessionHooks.showProgressDisplay"};
    Hook<void()> hideProgressDisplay{"SessionHooks.hideProgressDisplay"};
    Hook<void()> showGameOver{"SessionHooks.showGameOver"};
    Hook<bool(std::string_view groupName)> showUI{"SessionHooks.showUI", HookKind::optional};
    Hook<void()> clearToMain{"SessionHooks.clearToMain", HookKind::optional};

    // Platform services.
    Hook<bool()> isVideoAdAvailable{"SessionHooks.isVideoAdAvailable"};
    Hook<bool()> rateMeShouldRewardUser{"SessionHooks.rateMeShouldRewardUser"};
    Hook<void()> rateMeRewardUser{"SessionHooks.rateMeRewardUser"};
    Hook<void()> bootstrapLeaderboard{"SessionHooks.bootstrapLeaderboard"};
    Hook<void(int maxWildsLevel)> submitHighScore{"SessionHooks.submitHighScore"};
    Hook<void()> postHighScoreToFacebook{"SessionHooks.postHighScoreToFacebook"};
    // The analytics front reads the level and the furthest level from the driver itself.
    Hook<void()> logWildsLevelStarted{"SessionHooks.logWildsLevelStarted"};
    Hook<void(int attempts)> logWildsLevelCompleted{"SessionHooks.logWildsLevelCompleted"};
    Hook<void(const std::string& questName, int attempts)> logQuestCompleted{
        "SessionHooks.logQuestCompleted"};

    // Sound.
    Hook<void(std::string_view key)> playSound{"SessionHooks.playSound", HookKind::optional};
    Hook<void(std::string_view key, std::string_view loopID)> playLoop{"SessionHooks.playLoop",
                                                                       HookKind::optional};
    Hook<void(std::string_view loopID)> stopLoop{"SessionHooks.stopLoop", HookKind::optional};
    Hook<void(std::string_view key, float delay)> crossfadeToMusic{"SessionHooks.crossfadeToMusic",
                                                                   HookKind::optional};
    Hook<void()> activateMusicQueue{"SessionHooks.activateMusicQueue", HookKind::optional};

    static SessionHooks& current();
};

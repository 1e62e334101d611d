#pragma once
// What the session driver asks of the parts of the game it may not link: the quest screens and
// the progress strip (progression), analytics, ads, leaderboards and Facebook (services), and the
// gameplay parts that are wired per scene (enemy, scenery, avatar voices, potion looks, wilds
// quests). game/ fills these at boot. An unset hook does nothing and answers neutrally; unset
// sound and navigation hooks go to the SoundController and the MenuController.
#include "progression/quests/QuestDefinition.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SessionHooks {
    // Enemy and scenery.
    std::function<bool()> isTutorialEnemy;
    std::function<std::string()> currentEnemyType;
    std::function<void(std::string_view backgroundName)> switchBackground;
    // Leave unset to use the driver's own generator over the two rosters below.
    std::function<std::shared_ptr<QuestDefinition>(int startLevel)> generateWildsQuest;
    // Enemy and background asset names in scene order (used lower-cased); the order fixes the
    // wilds sequence.
    std::function<std::vector<std::string>()> enemyRosterNames;
    std::function<std::vector<std::string>()> backgroundNames;
    // The quest-giver name of the first guild quest.
    std::function<std::string()> generateQuestGiverName;

    // Hero.
    std::function<std::string()> currentAvatarAttackVOKey;
    std::function<std::string()> currentAvatarDeathVOKey;
    std::function<void()> clearPotionLooks;
    std::function<void()> restorePotionEffects;

    // Screens and the stage progress strip.
    std::function<void()> bootstrapProgressDisplay;
    std::function<void(const QuestDefinition& quest, int stageIndex)> showProgressDisplay;
    std::function<void()> hideProgressDisplay;
    std::function<void()> showGameOver;
    std::function<bool(std::string_view groupName)> showUI;
    std::function<void()> clearToMain;

    // Platform services.
    std::function<bool()> isVideoAdAvailable;
    std::function<bool()> rateMeShouldRewardUser;
    std::function<void()> rateMeRewardUser;
    std::function<void()> bootstrapLeaderboard;
    std::function<void(int maxWildsLevel)> submitHighScore;
    std::function<void()> postHighScoreToFacebook;
    // The analytics front reads the level and the furthest level from the driver itself.
    std::function<void()> logWildsLevelStarted;
    std::function<void(int attempts)> logWildsLevelCompleted;
    std::function<void(const std::string& questName, int attempts)> logQuestCompleted;

    // Sound.
    std::function<void(std::string_view key)> playSound;
    std::function<void(std::string_view key, std::string_view loopID)> playLoop;
    std::function<void(std::string_view loopID)> stopLoop;
    std::function<void(std::string_view key, float delay)> crossfadeToMusic;
    std::function<void()> activateMusicQueue;
};

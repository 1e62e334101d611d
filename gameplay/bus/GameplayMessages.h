#pragma once
// The bus messages of the fight, the session and the hero. Each name is declared once, here, with
// what it carries; the texts are fixed (configuration scripts and the achievements' settings post
// and observe them by name).

#include <string_view>

// ---- the fight's puzzle ----

// Posted when a tap lands inside the target window; carries bool: whether it was a critical hit.
inline constexpr std::string_view kHitTarget = "HitTarget";
// Posted when a tap misses the target window (and as the first fight's tutorial opens); no
// payload.
inline constexpr std::string_view kMissedTarget = "MissedTarget";
// Posted on the player's first tap of a level; no payload.
inline constexpr std::string_view kPlayerStartedLevel = "PlayerStartedLevel";
// Posted when the sweeping marker enters the target window (the autotest bot taps then); no
// payload.
inline constexpr std::string_view kTestOMaticTargetEntered = "TestOMaticTargetEntered";
// Posted to pause or resume the puzzle; carries bool: true to pause.
inline constexpr std::string_view kPuzzleShouldPause = "PuzzleShouldPause";

// ---- the session ----

// Posted as the enemy falls and the fight moves on; carries int: the level just beaten.
inline constexpr std::string_view kLevelTransitionStart = "LevelTransitionStart";
// Posted while the next enemy comes in (and when a session starts or continues); carries int: the
// current level.
inline constexpr std::string_view kLevelTransitionMid = "LevelTransitionMid";
// Posted once the next enemy is in place and the fight can go on; carries int: the current level.
inline constexpr std::string_view kLevelTransitionEnd = "LevelTransitionEnd";
// Posted when the enemy's health changes; carries float: the fraction of it taken so far, 0 to 1.
inline constexpr std::string_view kProgressDidChange = "ProgressDidChange";
// Posted on every critical hit; carries int: the count of critical hits in a row.
inline constexpr std::string_view kCriticalHit = "CriticalHit";
// Posted when an enemy has been beaten; no payload.
inline constexpr std::string_view kEnemyWasKilled = "EnemyWasKilled";
// Posted when the player takes up a session that had ended (a continue); no payload.
inline constexpr std::string_view kSessionDidContinue = "SessionDidContinue";
// Posted when the hero falls, once the defeat has played out (a continue may follow); no payload.
inline constexpr std::string_view kSessionDidEnd = "SessionDidEnd";
// Posted when the last enemy of a guild quest falls; no payload.
inline constexpr std::string_view kQuestGuildQuestCompleted = "QuestGuildQuestCompleted";
// Posted when the game-over or the quest-complete screen comes up; no payload.
inline constexpr std::string_view kGameOver = "GameOver";

// ---- coins and potions ----

// Posted when coins are earned; carries int: how many were added.
inline constexpr std::string_view kCoinCountDidIncrease = "CoinCountDidIncrease";
// Posted whenever the coin count changes; carries int: the new count.
inline constexpr std::string_view kCoinCountDidChange = "CoinCountDidChange";
// Posted whenever the potion counts change; no payload.
inline constexpr std::string_view kSpecialCountDidChange = "SpecialCountDidChange";

// ---- the hero ----

// Posted when the hero's outfit or weapon changes; no payload.
inline constexpr std::string_view kAvatarDidChangeNotification = "AvatarDidChangeNotification";
// Posted when a new avatar part is unlocked; no payload.
inline constexpr std::string_view kAvatarPartUnlocked = "AvatarPartUnlocked";
// Posted when the prize machine levels up a part the player already had; carries int: the part's
// new level.
inline constexpr std::string_view kAvatarPartLeveledUp = "AvatarPartLeveledUp";

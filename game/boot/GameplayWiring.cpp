// The hooks of gameplay/: what the puzzle, the hero, the HUD, the wardrobe and the session driver
// ask of the enemy, the scenery, the guild, the services and analytics above them.
#include "game/boot/LayerWiring.h"
#include "game/boot/WiringQueries.h"

#include "fx/particles/ParticleController.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/hud/HudHooks.h"
#include "gameplay/puzzle/Puzzle.h"
#include "gameplay/scenery/BackgroundManager.h"
#include "gameplay/scenery/Enemy.h"
#include "gameplay/session/SessionHooks.h"
#include "gameplay/wardrobe/WardrobeHooks.h"
#include "progression/ads/AdFront.h"
#include "progression/economy/EconomyController.h"
#include "progression/quests/MedievalNameGenerator.h"
#include "progression/quests/ProgressDisplay.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestRewardPayout.h"
#include "progression/rateme/RateMeController.h"
#include "progression/screens/GameOverPanel.h"
#include "services/leaderboards/LeaderboardController.h"
#include "services/social/FacebookWrapper.h"

namespace {

using namespace wiringqueries;

void wirePuzzle() {
    PuzzleHooks& puzzle = PuzzleHooks::current();
    puzzle.isTutorialEnemy = fightingTheDummy;
    puzzle.currentEnemyType = enemyType;
    puzzle.currentAvatarTotalPartLevel = [] { return AvatarController::getCurrentAvatarTotalPartLevel(); };
    // Owned durable items (the coin increaser) raise the puzzle's coin chances.
    puzzle.durableItemIsUnlocked = [](std::string_view itemID) {
        EconomyController* economy = EconomyController::instance();
        return economy != nullptr && economy->durableItemIsUnlocked(itemID);
    };
    puzzle.areAnyQuestsOnCooldown = [] {
        const QuestController* quests = QuestController::instanceIfPresent();
        return quests != nullptr && quests->AreAnyQuestsOnCooldown();
    };
    puzzle.removeCooldownForNextQuest = [] {
        if (QuestController* quests = QuestController::instanceIfPresent())
            quests->RemoveCooldownForNextQuest();
    };
    puzzle.showFoundQuest = [] { GameOverPanel::showFoundQuest = true; };
    // The puzzle's hits and misses burst from where they happen.
    puzzle.playParticle = [](std::string_view eventKey, engine::Transform* where) {
        if (auto* particles = ParticleController::instance())
            particles->playParticleEventAtSource(eventKey, where);
    };
}

void wireAnalyticsReports() {
    AvatarHooks::current().logCharacterEquipmentChanged = [](const AvatarMeta& meta) {
        withAnalytics(
            [&](auto& a) { a.logEventCharacterEquipmentChanged(meta.BodyId, meta.WeaponId, meta.HatId); });
    };
    HudHooks::current().logSpecialAbilityUsed = [](int amount, SpecialAbilityType kind) {
        withAnalytics([&](auto& a) { a.logEventSpecialAbilityUsed(amount, kind); });
    };
    WardrobeHooks& wardrobe = WardrobeHooks::current();
    wardrobe.logCrateOpened = [](std::string_view itemID, int itemLevel) {
        withAnalytics([&](auto& a) { a.logEventCrateOpened(itemID, itemLevel); });
    };
    wardrobe.logCurrencySpentCoins = [](int amountSpent, std::string_view itemID) {
        withAnalytics([&](auto& a) { a.logEventCurrencySpentCoins(amountSpent, itemID); });
    };
}

// The session driver's links to the enemy, the scenery and the hero of the play scene.
void wireSessionScene(SessionHooks& hooks) {
    hooks.isTutorialEnemy = fightingTheDummy;
    hooks.currentEnemyType = enemyType;
    hooks.switchBackground = [](std::string_view name) {
        if (auto* scenery = BackgroundManager::instance()) scenery->SwitchToBackground(name);
    };
    hooks.enemyRosterNames = [] {
        const Enemy* enemy = Enemy::instance();
        return enemy ? enemy->rosterNames() : std::vector<std::string>{};
    };
    hooks.backgroundNames = [] {
        const BackgroundManager* scenery = BackgroundManager::instance();
        return scenery ? scenery->backgroundNames() : std::vector<std::string>{};
    };
    hooks.currentAvatarAttackVOKey = [] {
        auto* avatars = AvatarController::instanceIfPresent();
        return avatars ? avatars->currentAvatarAttackVOKey() : std::string();
    };
    hooks.currentAvatarDeathVOKey = [] {
        auto* avatars = AvatarController::instanceIfPresent();
        return avatars ? avatars->currentAvatarDeathVOKey() : std::string();
    };
}

// The session driver's links to the guild's board, rewards and screens.
void wireSessionGuild(SessionHooks& hooks) {
    hooks.questDidComplete = [](const QuestDefinition& quest) { QuestRewardPayout::questDidComplete(quest); };
    hooks.generateQuestGiverName = [] { return MedievalNameGenerator::GenerateName(); };
    hooks.showGameOver = [] { GameOverPanel::showGameOver(); };
    hooks.bootstrapProgressDisplay = [] {
        if (ProgressDisplay* strip = ProgressDisplay::instanceIfPresent()) strip->Bootstrap();
    };
    hooks.showProgressDisplay = [](const QuestDefinition& quest, int stageIndex) {
        if (ProgressDisplay* strip = ProgressDisplay::instanceIfPresent()) strip->Show(quest, stageIndex);
    };
    hooks.hideProgressDisplay = [] {
        if (ProgressDisplay* strip = ProgressDisplay::instanceIfPresent()) strip->Hide();
    };
}

// The session driver's links to ads, the leaderboard, Facebook, the rate-me prompt and analytics.
void wireSessionServices(SessionHooks& hooks) {
    hooks.isVideoAdAvailable = [] { return AdFront::isVideoAdAvailable(); };
    hooks.bootstrapLeaderboard = [] { LeaderboardController::instance().bootstrap(); };
    hooks.submitHighScore = [](int maxWildsLevel) {
        LeaderboardController::instance().submitHighScore(maxWildsLevel);
    };
    // Each time the game over screen has moved in, the best level goes to the friends' scores.
    hooks.postHighScoreToFacebook = [] { FacebookWrapper::tryPostHighScoreAutomatically(); };
    hooks.rateMeShouldRewardUser = [] {
        const RateMeController* rate = RateMeController::instanceIfPresent();
        return rate != nullptr && rate->shouldRewardUser();
    };
    hooks.rateMeRewardUser = [] {
        if (auto* rate = RateMeController::instanceIfPresent()) rate->rewardUser();
    };
    hooks.logWildsLevelStarted = [] { withAnalytics([](auto& a) { a.logEventWildsLevelStarted(); }); };
    hooks.logWildsLevelCompleted = [](int attempts) {
        withAnalytics([&](auto& a) { a.logEventWildsLevelCompleted(attempts); });
    };
    hooks.logQuestCompleted = [](const std::string& questName, int attempts) {
        withAnalytics([&](auto& a) { a.logEventQuestCompletd(questName, attempts); });
    };
}

} // namespace

void wireGameplayHooks() {
    wirePuzzle();
    wireAnalyticsReports();
    // Every start of the game has a session driver of its own: nothing an earlier start installed
    // (the optional sound and navigation hooks included) carries over.
    SessionHooks& session = SessionHooks::current();
    session = SessionHooks{};
    wireSessionScene(session);
    wireSessionGuild(session);
    wireSessionServices(session);
}

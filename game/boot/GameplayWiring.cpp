// The links from the fight's lower layers to the enemy, the scenery, the hero and the analytics
// and screens above them.
#include "game/boot/ServiceWiring.h"

#include "fx/audio/SoundPlatformHooks.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/hud/FullscreenSpecialAbilityTutorial.h"
#include "gameplay/hud/HudHooks.h"
#include "gameplay/puzzle/Puzzle.h"
#include "gameplay/scenery/AssetName.h"
#include "gameplay/scenery/BackgroundManager.h"
#include "gameplay/scenery/Enemy.h"
#include "gameplay/session/SessionHooks.h"
#include "progression/awards/AwardPanelHooks.h"
#include "progression/economy/AvatarGrantHook.h"
#include "progression/quests/QuestGuildHooks.h"
#include "progression/screens/GuildScreenHooks.h"
#include "progression/screens/LevelSelectPanel.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "ui/carousel/CarouselHooks.h"

#include <algorithm>

namespace {

bool fightingTheDummy() {
    const Enemy* enemy = Enemy::instanceIfPresent();
    return enemy && enemy->IsTutorialEnemy();
}

std::shared_ptr<AvatarMeta> worn() {
    auto* avatars = AvatarController::instanceIfPresent();
    return avatars ? avatars->currentAvatar() : nullptr;
}

std::shared_ptr<engine::Picture> anyPartPicture(std::string_view id) {
    auto* avatars = AvatarController::instance();
    return avatars ? avatars->getAnySVG(id) : nullptr;
}

std::string enemyType() {
    const Enemy* enemy = Enemy::instanceIfPresent();
    return enemy ? enemy->CurrentEnemyType() : std::string();
}

} // namespace

void wireGameplayServices() {
    PuzzleHooks& puzzle = Puzzle::hooks();
    puzzle.isTutorialEnemy = fightingTheDummy;
    puzzle.currentEnemyType = enemyType;
    puzzle.currentAvatarTotalPartLevel = [] { return AvatarController::getCurrentAvatarTotalPartLevel(); };

    AvatarController::hooks().logCharacterEquipmentChanged = [](const AvatarMeta& meta) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventCharacterEquipmentChanged(meta.BodyId, meta.WeaponId, meta.HatId);
    };
    HudHooks::current().logSpecialAbilityUsed = [](int amount, SpecialAbilityType kind) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventSpecialAbilityUsed(amount, kind);
    };
    // The first potion of a kind is introduced by the HUD's full-screen card.
    AwardPanelHooks::current().showPotionTutorial = [](std::string_view key, SpecialAbilityType kind,
                                                       AwardPanelHooks::Completion done) {
        FullscreenSpecialAbilityTutorial::showTutorial(key, kind, std::move(done));
    };

    AvatarGrantHook& grants = AvatarGrantHook::current();
    grants.unlockAvatarHat = [](std::string_view id, int level) {
        if (auto* avatars = AvatarController::instance()) avatars->unlockAvatarHat(id, level);
    };
    grants.unlockAvatarWeapon = [](std::string_view id, int level) {
        if (auto* avatars = AvatarController::instance()) avatars->unlockAvatarWeapon(id, level);
    };
    grants.getHatSVG = [](std::string_view id) -> std::shared_ptr<engine::Picture> {
        auto* avatars = AvatarController::instance();
        return avatars ? avatars->getHatSVG(id) : nullptr;
    };
    grants.getWeaponSVG = [](std::string_view id) -> std::shared_ptr<engine::Picture> {
        auto* avatars = AvatarController::instance();
        return avatars ? avatars->getWeaponSVG(id) : nullptr;
    };
    grants.getAnySVG = anyPartPicture;
    grants.unlockRandomPart = [](int level) -> std::optional<AvatarGrantHook::PartWon> {
        auto* avatars = AvatarController::instance();
        auto won = avatars ? avatars->unlockRandomPart(level) : nullptr;
        if (!won) return std::nullopt;
        return AvatarGrantHook::PartWon{won->Type, won->Id};
    };

    // The guild's screens show the enemy, the worn parts and the campfires reached.
    GuildScreenHooks& screens = GuildScreenHooks::current();
    screens.currentEnemyPicture = []() -> std::shared_ptr<engine::Picture> {
        const Enemy* enemy = Enemy::instanceIfPresent();
        return enemy ? enemy->CurrentEnemy() : nullptr;
    };
    screens.enemyPicture = [](std::string_view name) -> std::shared_ptr<engine::Picture> {
        Enemy* enemy = Enemy::instance();
        return enemy ? enemy->GetEnemySVG(name) : nullptr;
    };
    screens.isTutorialEnemy = fightingTheDummy;
    screens.currentWeaponId = [] {
        auto meta = worn();
        return meta ? meta->WeaponId : std::string();
    };
    screens.currentHatId = [] {
        auto meta = worn();
        return meta ? meta->HatId : std::string();
    };
    screens.currentTotalPartLevel = [] { return AvatarController::getCurrentAvatarTotalPartLevel(); };
    screens.partPicture = anyPartPicture;
    screens.levelUnlockCount = [] { return LevelSelectPanel::LevelUnlockCount(); };
    screens.isLevelUnlocked = [](int level) { return LevelSelectPanel::IsLevelUnlocked(level); };
    screens.unlockLevel = [](int level) { LevelSelectPanel::UnlockLevel(level); };

    CarouselHooks::setPartUnlockedQuery([](AvatarUnlockType part, std::string_view id) {
        auto* avatars = AvatarController::instanceIfPresent();
        return avatars && avatars->avatarPartIsUnlocked(part, id);
    });
    CarouselHooks::setFacebookExclusiveWeaponQuery([]() -> std::optional<std::string> {
        auto* avatars = AvatarController::instanceIfPresent();
        if (!avatars || !avatars->facebookExclusiveWeaponTemplate) return std::nullopt;
        return avatars->facebookExclusiveWeaponTemplate->name;
    });
    // Attack sounds follow the weapon the hero holds.
    SoundPlatformHooks::setCurrentWeaponIdProvider([] {
        auto* avatars = AvatarController::instanceIfPresent();
        auto worn = avatars ? avatars->currentAvatar() : nullptr;
        return worn ? worn->WeaponId : std::string();
    });
}

void wireSessionGameplay(SessionHooks& hooks) {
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

void wireQuestGuildGameplay(QuestGuildHooks& hooks) {
    hooks.randomUniqueEnemies = [](int count) {
        std::vector<std::string> names;
        const Enemy* enemy = Enemy::instance();
        if (!enemy) return names;
        if (auto list = enemy->GetRandomUniqueEnemyList(
                std::min<int>(count, static_cast<int>(enemy->AllEnemies.size()))))
            for (const auto& picture : *list)
                names.push_back(assetName(picture.get()));
        return names;
    };
    hooks.allBackgrounds = [] {
        const BackgroundManager* scenery = BackgroundManager::instance();
        return scenery ? scenery->backgroundNames() : std::vector<std::string>{};
    };
    hooks.unlockedPartIds = [](AvatarUnlockType kind) {
        auto* avatars = AvatarController::instance();
        if (!avatars) return std::vector<std::string>{};
        return kind == AvatarUnlockType::Body     ? avatars->getAllUnlockedBodyIds()
               : kind == AvatarUnlockType::Weapon ? avatars->getAllUnlockedWeaponIds()
                                                  : avatars->getAllUnlockedHatIds();
    };
    hooks.lockedPartIds = [](AvatarUnlockType kind) {
        auto* avatars = AvatarController::instance();
        if (!avatars) return std::vector<std::string>{};
        return kind == AvatarUnlockType::Body     ? avatars->getAllLockedBodyIds()
               : kind == AvatarUnlockType::Weapon ? avatars->getAllLockedWeaponIds()
                                                  : avatars->getAllLockedHatIds();
    };
    hooks.exclusivePartId = [](AvatarUnlockType kind) {
        auto* avatars = AvatarController::instance();
        if (!avatars) return std::string();
        const AvatarPartTemplatePtr& part = kind == AvatarUnlockType::Weapon
                                                ? avatars->facebookExclusiveWeaponTemplate
                                            : kind == AvatarUnlockType::Hat ? avatars->exclusiveHatTemplate
                                                                            : nullptr;
        return part ? part->name : std::string();
    };
    hooks.maxLevelTotal = [] {
        auto* avatars = AvatarController::instance();
        return avatars ? avatars->getMaxLevelTotal() : 0;
    };
}

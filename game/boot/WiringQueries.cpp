/*
 * Answers questions about the enemy and the hero from what exists at the moment of the call. An
 * absent object gives false, an empty string or a null pointer.
 */
#include "game/boot/WiringQueries.h"

#include "gameplay/avatar/AvatarController.h"
#include "gameplay/scenery/Enemy.h"

namespace wiringqueries {

// False also when no enemy is present, so it does not prove that a real one is up.
bool fightingTheDummy() {
    const Enemy* enemy = Enemy::instanceIfPresent();
    return enemy && enemy->IsTutorialEnemy();
}

std::string enemyType() {
    const Enemy* enemy = Enemy::instanceIfPresent();
    return enemy ? enemy->CurrentEnemyType() : std::string();
}

std::shared_ptr<AvatarMeta> worn() {
    auto* avatars = AvatarController::instanceIfPresent();
    return avatars ? avatars->currentAvatar() : nullptr;
}

std::shared_ptr<engine::Picture> anyPartPicture(std::string_view id) {
    auto* avatars = AvatarController::instance();
    return avatars ? avatars->getAnySVG(id) : nullptr;
}

} // namespace wiringqueries

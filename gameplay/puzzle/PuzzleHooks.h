#pragma once
// What the tap puzzle asks of parts it may not link: the enemy (training dummy, taunt voice), the
// durable items, the guild quest cooldowns, the game over screen, the hero's equipment level, and
// the particle effects. game/ fills these at boot; an unset hook does nothing and answers
// neutrally (no item owned, no quest on cooldown, equipment level 0). An unset sound hook goes to
// the SoundController.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Transform;
}

struct PuzzleHooks {
    std::function<bool()> isTutorialEnemy;
    std::function<std::string()> currentEnemyType;
    std::function<bool(std::string_view itemID)> durableItemIsUnlocked;
    std::function<bool()> areAnyQuestsOnCooldown;
    std::function<void()> removeCooldownForNextQuest;
    std::function<void()> showFoundQuest;
    std::function<int()> currentAvatarTotalPartLevel;
    std::function<void(std::string_view key)> playSound;
    std::function<void(std::string_view eventKey, engine::Transform* where)> playParticle;
};

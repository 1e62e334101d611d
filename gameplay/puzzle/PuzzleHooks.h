#pragma once
// What the tap puzzle asks of parts it may not link: the enemy (training dummy, taunt voice), the
// durable items, the guild quest cooldowns, the game over screen, the hero's equipment level, and
// the particle effects. game/ fills these at boot; an unset hook does nothing and answers
// neutrally (no item owned, no quest on cooldown, equipment level 0) and is listed as missing.
// Sounds go to the SoundController while the optional sound hook is unset.
#include "foundation/hooks/Hook.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Transform;
}

struct PuzzleHooks {
    Hook<bool()> isTutorialEnemy{"PuzzleHooks.isTutorialEnemy"};
    Hook<std::string()> currentEnemyType{"PuzzleHooks.currentEnemyType"};
    Hook<bool(std::string_view itemID)> durableItemIsUnlocked{"PuzzleHooks.durableItemIsUnlocked"};
    Hook<bool()> areAnyQuestsOnCooldown{"PuzzleHooks.areAnyQuestsOnCooldown"};
    Hook<void()> removeCooldownForNextQuest{"PuzzleHooks.removeCooldownForNextQuest"};
    Hook<void()> showFoundQuest{"PuzzleHooks.showFoundQuest"};
    Hook<int()> currentAvatarTotalPartLevel{"PuzzleHooks.currentAvatarTotalPartLevel"};
    Hook<void(std::string_view key)> playSound{"PuzzleHooks.playSound", HookKind::optional};
    Hook<void(std::string_view eventKey, engine::Transform* where)> playParticle{"PuzzleHooks.playParticle"};

    static PuzzleHooks& current();
};

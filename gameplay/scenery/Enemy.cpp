/*
 * Finds enemy pictures by name, deals out random rosters and puts the current stage's enemy on
 * screen. On kLevelTransitionMid it reads the quest and stage index from PlaytimeOverseer, looks
 * up the picture and hands it to the renderer. The idle animation and the type word are then
 * derived from that picture, so they follow it.
 */
#include "gameplay/scenery/Enemy.h"

#include "engine/core/Random.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/VectorRenderer.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/helpers/ListExtensions.h"
#include "foundation/helpers/StringExtensions.h"
#include "foundation/log/TDebug.h"
#include "foundation/random/PRNG.h"
#include "fx/animation/SimpleAnimator.h"
#include "gameplay/avatar/AvatarText.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/scenery/AssetName.h"
#include "gameplay/session/PlaytimeOverseer.h"

#include <algorithm>

void Enemy::start() {
    buildMapping();
    NotificationServer::instance().addObserver(this, kLevelTransitionMid,
                                               Notification::SimpleAction([this] { showStageEnemy(); }));
    observing_ = true;
}

void Enemy::onDestroy() {
    if (observing_) NotificationServer::instance().removeObserver(this, kLevelTransitionMid);
    observing_ = false;
}

void Enemy::buildMapping() {
    enemyMapping_.clear();
    for (const Asset& enemy : AllEnemies)
        if (enemy) enemyMapping_[assetName(enemy.get())] = enemy;
}

Enemy::Asset Enemy::GetEnemySVG(std::string_view enemyName) {
    // Lets a lookup work before start has run; an empty roster is simply scanned again on the next
    // call.
    if (enemyMapping_.empty()) buildMapping();
    const std::string key = StringExtensions::LowerCased(enemyName);
    if (auto found = enemyMapping_.find(key); found != enemyMapping_.end()) return found->second;
    // The training pictures are not put in the map, so they are compared one by one after the
    // roster, which wins on an equal name.
    if (TutorialEnemy && assetName(TutorialEnemy.get()) == key) return TutorialEnemy;
    for (const Asset& variant : TutorialEnemyVariants)
        if (variant && assetName(variant.get()) == key) return variant;
    TDebug::LogError("[Enemy] GetEnemySVG - Tried to get invalid enemy name: " + std::string(enemyName));
    return nullptr;
}

std::unique_ptr<std::vector<Enemy::Asset>> Enemy::GetRandomUniqueEnemyList(int enemyCount) const {
    if (enemyCount > static_cast<int>(AllEnemies.size())) {
        TDebug::LogError(
            "[Enemy] GetRandomUniqueEnemyList - enemyCount must be <= AllEnemies.Count or else you "
            "can't get a unique list");
        return nullptr;
    }
    // Works on a copy and drops random entries until enemyCount are left: 12 enemies with a count
    // of 5 lose 7. A negative count is treated as 0 and gives an empty list, not null.
    auto list = std::make_unique<std::vector<Asset>>(AllEnemies);
    const int toRemove = static_cast<int>(list->size()) - std::max(enemyCount, 0);
    for (int i = 0; i < toRemove; ++i)
        list->erase(list->begin() + engine::Random::range(0, static_cast<int>(list->size())));
    ListExtensions::Shuffle(*list);
    return list;
}

std::vector<Enemy::Asset> Enemy::GetRandomOrderedEnemyList(PRNG& prng) const {
    std::vector<Asset> list = AllEnemies;
    // A Fisher-Yates shuffle from the back: slot k - 1 is swapped with a random slot from 0 to k -
    // 1. Five enemies take four draws from prng, so changing the number or order of draws changes
    // the lists a given seed produces.
    for (int k = static_cast<int>(list.size()); k >= 2; --k) {
        const int j = prng.Range(0, k);
        std::swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(k - 1)]);
    }
    return list;
}

bool Enemy::IsTutorialEnemy() const {
    // Without this check a missing enemy would equal an unset TutorialEnemy and count as the
    // dummy.
    if (!currentEnemy_) return false;
    if (currentEnemy_ == TutorialEnemy) return true;
    return std::find(TutorialEnemyVariants.begin(), TutorialEnemyVariants.end(), currentEnemy_) !=
           TutorialEnemyVariants.end();
}

std::vector<std::string> Enemy::rosterNames() const {
    std::vector<std::string> names;
    for (const Asset& enemy : AllEnemies)
        if (enemy) names.push_back(assetName(enemy.get()));
    return names;
}

std::string Enemy::enemyTypeOf(std::string_view name) {
    return avatartext::withoutNumberSuffixes(
        avatartext::withoutAll(StringExtensions::LowerCased(name), "enemy_"));
}

void Enemy::showStageEnemy() {
    PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent();
    if (!driver || !driver->currentQuest()) return;
    const QuestDefinition& quest = *driver->currentQuest();
    const int index = driver->currentLevelIndexInQuest();
    // After the last stage is won the index is one past the end, and the beaten enemy's picture
    // and type stay as they were.
    if (index < 0 || index >= static_cast<int>(quest.Stages.size())) return;

    // An unknown name gives null, which also empties the renderer's picture and the type word.
    currentEnemy_ = GetEnemySVG(quest.Stages[static_cast<size_t>(index)].Enemy);
    if (engine::VectorRenderer* renderer = EnemyRenderer.get()) renderer->picture = currentEnemy_;
    if (SimpleAnimator* idle = EnemyIdleAnimation.get()) {
        if (IsTutorialEnemy()) {
            // Training dummies stand still: a running idle is stopped and put back to its first
            // frame. Other enemies start it only if it is not already running.
            if (idle->animationIsPlaying()) {
                idle->stop();
                idle->moveToFront();
            }
        } else if (!idle->animationIsPlaying()) {
            idle->goForward();
        }
    }
    currentEnemyType_ = currentEnemy_ ? enemyTypeOf(assetName(currentEnemy_.get())) : std::string();
}

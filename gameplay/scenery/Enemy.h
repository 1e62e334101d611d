#pragma once
// The enemy roster and the enemy of the current stage. Assets are pictures known by their
// lower-cased file names; the enemy's type word ("enemy_bat_1" is a bat) names its voices.
// Shows the stage's enemy on every kLevelTransitionMid.
#include "engine/core/Handle.h"
#include "foundation/singletons/SingletonComponent.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Picture;
class VectorRenderer;
} // namespace engine
class PRNG;
class SimpleAnimator;

class Enemy : public SingletonComponent<Enemy> {
public:
    using Asset = std::shared_ptr<engine::Picture>;

    // Scene data.
    engine::Handle<engine::VectorRenderer> EnemyRenderer;
    engine::Handle<SimpleAnimator> EnemyIdleAnimation;
    Asset TutorialEnemy;
    // The tougher-looking dummies of the later training stages; they count as the training dummy.
    std::vector<Asset> TutorialEnemyVariants;
    std::vector<Asset> AllEnemies;

    Asset GetEnemySVG(std::string_view enemyName);
    // `enemyCount` distinct enemies in random order; none (logged) when the roster is shorter.
    std::unique_ptr<std::vector<Asset>> GetRandomUniqueEnemyList(int enemyCount) const;
    std::vector<Asset> GetRandomOrderedEnemyList(PRNG& prng) const;
    bool IsTutorialEnemy() const;
    const Asset& CurrentEnemy() const { return currentEnemy_; }
    const std::string& CurrentEnemyType() const { return currentEnemyType_; }
    // The roster's names in scene order, for the wilds quests.
    std::vector<std::string> rosterNames() const;

    void showStageEnemy();
    static std::string enemyTypeOf(std::string_view assetName);

    void start() override;
    void onDestroy() override;

private:
    void buildMapping();

    std::unordered_map<std::string, Asset> enemyMapping_;
    Asset currentEnemy_;
    std::string currentEnemyType_;
    bool observing_ = false;
};

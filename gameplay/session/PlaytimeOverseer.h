#pragma once
// The session driver: plays one quest at a time, stage by stage, one enemy per stage whose hit
// points equal the stage's level. It counts the damage of the hits the active puzzle reports on
// the bus, absorbs misses with shields, ends the run on an unshielded miss (offering one continue
// per session), plays the kill and transition timelines, and at the end of a quest opens the
// campfire (wilds) or the quest complete screen (guild quest). It also keeps the player's
// progress and balances under "pto".
//
// Everything runs on the main thread as chains of timeline completions, delays and synchronous
// notifications.
#include "engine/core/Handle.h"
#include "foundation/singletons/SingletonComponent.h"
#include "fx/animation/SimpleAnimator.h"
#include "gameplay/quests/QuestDefinition.h"
#include "gameplay/session/SessionHooks.h"
#include "gameplay/session/SessionPuzzle.h"
#include "gameplay/session/SpecialAbilityType.h"
#include "state/containers/GameStateList.h"
#include "state/pause/IPauseable.h"

#include "engine/core/Color.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class VectorRenderer;
} // namespace engine
class HeroHolder;

class PlaytimeOverseer : public SingletonComponent<PlaytimeOverseer>, public IPauseable {
public:
    using Completion = std::function<void()>;
    static constexpr const char* progressKey = "pto";

    PlaytimeOverseer() = default;

    // Scene data.
    engine::Handle<SimpleAnimator> introAnimation1, introAnimation2, attackAnimation, killAnimation,
        strengthAttackAnimation, strengthKillAnimation, failAnimation, failWithLastShieldAnimation,
        failWithMultipleShieldAnimation, newEnemyAnimation, backgroundTransitionAnimation,
        specialStrengthAnimation, specialShieldAnimation, specialLightningAnimation, specialIceAnimation;
    engine::Handle<engine::GameObject> campfireSprite, campfireActivatedEffect;
    // The potion looks of the enemy and the hero.
    engine::Handle<SimpleAnimator> enemyIdleAnimator;
    engine::Handle<engine::VectorRenderer> enemySVGRenderer;
    engine::Handle<engine::GameObject> enemyFrozenEffect;
    std::shared_ptr<engine::Material> SVGOverlayMaterial;
    // The frozen enemy's tint, the ice animation's second colour.
    engine::Color iceOverlayColor{0.5f, 0.85f, 0.95f, 0.55f};
    engine::Handle<HeroHolder> hero;
    // The bubble round the hero while a shield is up.
    engine::Handle<engine::GameObject> heroShieldBubble;

    // Fight operations.
    void bootstrap();
    void startNewSession(std::shared_ptr<QuestDefinition> quest, bool resetQuest);
    void continueSession();
    void forceSessionEnd();
    void resetFromTutorial();
    void ActivateCheckpoint();
    void LeaveCheckpoint(bool continueOn);
    bool shouldShowGamePlayTutorial() const;
    void tapOMatic();
    // Spends one potion and plays its effect; the callback runs once the use is over, also when
    // it was refused.
    void useSpecialAbility(SpecialAbilityType specialAbility, float delay, Completion completeCallback);
    void turnEffectsBackOn();
    void resetEnemyAfterSpecial();
    void resetPlayerAfterSpecial();
    void submitToLeaderboard();
    void pauseGamePlay(bool paused);
    void HitTarget(bool critical);
    void MissedTarget();
    void LevelDidComplete();

    // Progress record and balances.
    void loadState();
    void saveState();
    bool increaseCoins(int coinCountToIncreseBy);
    // Gives back coins taken for something that was not delivered: the balance only, never the
    // lifetime total or what counts as coins earned.
    bool refundCoins(int amount);
    bool decreaseCoins(int coinCountToDecreaseBy);
    int getSpecialAbilityBalance(SpecialAbilityType specialAbility) const;
    bool updateSpecialAbility(SpecialAbilityType specialAbility, int amountToChangeBy);
    bool updateSpecialStrengthCount(int amountToChangeBy);
    bool updateSpecialShieldCount(int amountToChangeBy);
    bool updateSpecialLightningCount(int amountToChangeBy);
    bool updateSpecialIceCount(int amountToChangeBy);
    bool hasSpecialAbilitiesAvailable() const;
    // A furthest level reported from outside (friends' scores) only ever raises the record.
    void updateHighScoreFromExternal(int level);

    // Quests built on the spot, never stored.
    std::shared_ptr<QuestDefinition> generateWildsQuest(int startLevel) const;
    std::shared_ptr<QuestDefinition> generateTutorialQuest1(int startingLevelIndex) const;
    std::shared_ptr<QuestDefinition> generateTutorialQuest2() const;

    void prepareForPause() override { saveState(); }
    void appDidReturnFromPause() override;

    // Getters.
    const std::shared_ptr<QuestDefinition>& currentQuest() const { return currentQuest_; }
    int currentLevelIndexInQuest() const { return currentLevelIndexInQuest_; }
    int currentLevel() const { return currentLevel_; }
    int hitsInCurrentLevel() const { return hitsInCurrentLevel_; }
    int currentLevelAttempts() const { return currentLevelAttempts_; }
    int damagePerHit() const { return damagePerHit_; }
    int consecutiveCriticalHits() const { return consecutiveCriticalHits_; }
    int shieldsActive() const { return shieldsActive_; }
    bool showContinue() const { return showContinue_; }
    bool playingFastMusic() const { return playingFastMusic_; }
    bool hasBooted() const { return hasBooted_; }
    int levelsPerBackground() const { return levelsPerBackground_; }
    SessionPuzzle* activePuzzle() const { return activePuzzle_.get(); }
    const std::vector<engine::Handle<SessionPuzzle>>& puzzles() const { return puzzles_; }

    int maxWildsLevel() const { return maxWildsLevel_; }
    int coinCount() const { return coinCount_; }
    int totalCoinCountOfAllTime() const { return totalCoinCountOfAllTime_; }
    int totalQuestsCompleted() const { return totalQuestsCompleted_; }
    int targetsHitSinceLastProgression() const { return targetsHitSinceLastProgression_; }
    void setTargetsHitSinceLastProgression(int value) { targetsHitSinceLastProgression_ = value; }
    // The target-progression bar writes these and saves the record itself.
    int targetProgressionCurrentCount() const { return targetProgressionCurrentCount_; }
    void setTargetProgressionCurrentCount(int value) { targetProgressionCurrentCount_ = value; }
    int targetProgressionsCompleted() const { return targetProgressionsCompleted_; }
    void setTargetProgressionsCompleted(int value) { targetProgressionsCompleted_ = value; }
    int specialStrengthCount() const { return specialStrengthCount_; }
    int specialShieldCount() const { return specialShieldCount_; }
    int specialLightningCount() const { return specialLightningCount_; }
    int specialIceCount() const { return specialIceCount_; }

    // Potions in play set these; the driver resets them per enemy and per session.
    void setDamagePerHit(int value) { damagePerHit_ = value; }
    void setShieldsActive(int value) { shieldsActive_ = value; }

    void onDestroy() override;

private:
    bool isWilds() const { return currentQuest_ && currentQuest_->IsWildsQuest; }
    bool isLastStage() const;
    bool enemyIsTutorial() const {
        return SessionHooks::current().isTutorialEnemy && SessionHooks::current().isTutorialEnemy();
    }
    std::string enemyVoice(std::string_view suffix) const;
    void endSession();
    bool shouldOfferContinue() const;
    void ChooseNewPuzzle();
    void hideAllPuzzles();
    void showStrip();
    void raiseMaxWildsLevel();
    void afterKill();
    void questEnded();
    void showCampfire(bool visible);
    // The wired generator when game/ sets one, else the driver's own.
    std::shared_ptr<QuestDefinition> wildsQuestFrom(int startLevel) const;
    bool updatePotionCount(int& count, std::string_view operation, int amountToChangeBy);
    const engine::Handle<SimpleAnimator>& potionAnimation(SpecialAbilityType kind) const;
    void applyPotion(SpecialAbilityType kind);
    void clearPotionLooks();
    // Drops every shield with its looks and its loop.
    void clearShields();

    // Plays the timeline, or when the scene has none runs the completion on the next frame.
    void play(const engine::Handle<SimpleAnimator>& animator, bool forward, Completion done);
    void playSound(std::string_view key);
    void playLoop(std::string_view key, std::string_view loopID);
    void stopLoop(std::string_view loopID);
    void crossfade(std::string_view key, float delay);
    void showUI(std::string_view group);
    void clearToMain();

    std::shared_ptr<QuestDefinition> currentQuest_;
    int currentLevelIndexInQuest_ = 0;
    int currentLevel_ = 0;
    int hitsInCurrentLevel_ = 0;
    int currentLevelAttempts_ = 0;
    int damagePerHit_ = 1;
    int consecutiveCriticalHits_ = 0;
    int shieldsActive_ = 0;
    bool showContinue_ = false;
    bool playedFirstIntro_ = false;
    bool playingFastMusic_ = false;
    int attacksBeforeAllowNextAttackVO_ = 0;
    int levelsPerBackground_ = 0;
    std::vector<engine::Handle<SessionPuzzle>> puzzles_;
    std::vector<engine::Handle<SessionPuzzle>> puzzlesAllowedInTutorial_;
    engine::Handle<SessionPuzzle> activePuzzle_;
    bool hasBooted_ = false;
    int targetsHitSinceLastProgression_ = 0;

    std::unique_ptr<GameStateList> progressList_;
    int maxWildsLevel_ = 0;
    int coinCount_ = 0;
    int totalCoinCountOfAllTime_ = 0;
    int totalQuestsCompleted_ = 0;
    int specialStrengthCount_ = 0;
    int specialShieldCount_ = 0;
    int specialLightningCount_ = 0;
    int specialIceCount_ = 0;
    int targetProgressionCurrentCount_ = 0;
    int targetProgressionsCompleted_ = 0;
};

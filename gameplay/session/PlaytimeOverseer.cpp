/*
 * Runs a fight from the intro to the game over or quest complete screen. bootstrap comes first: it
 * gathers the puzzles and starts listening for hits and misses, after which startNewSession sets
 * up a quest. Hits add up until LevelDidComplete, which leads through afterKill to the next stage
 * or to questEnded; a miss costs a shield or leads to endSession. Much of this continues in
 * animation and delay callbacks, which read the shared counters as they are when the callback
 * runs. Sounds and menus go through the hooks where set, otherwise to the controllers.
 */
#include "gameplay/session/PlaytimeOverseer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/animation/ShakeParams.h"
#include "fx/audio/SoundController.h"
#include "fx/bus/FxMessages.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/WildsCamp.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/segments/SegmentController.h"
#include "state/tutorial/TutorialProgress.h"
#include "ui/menu/MenuController.h"

#include <algorithm>

namespace {

// These names are also the IDs given to stopLoop, so a loop must be started under the same ID to
// be stopped here.
constexpr const char* kShieldLoop = "EVENT_Special_Shield_Loop";
constexpr const char* kStrengthLoop = "EVENT_Special_Strength_Loop";
constexpr const char* kIceLoop = "EVENT_Special_Ice_Loop";
constexpr const char* kCampfireLoop = "EVENT_Campfire_Activate";

void post(std::string_view name) {
    NotificationServer::instance().postNotification(name);
}
// The payload keeps its exact type inside std::any: 0.0f travels as a float, and an observer that
// casts it to double gets nothing.
template <class T> void post(std::string_view name, T payload) {
    NotificationServer::instance().postNotification(name, std::any(payload));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Boot

void PlaytimeOverseer::bootstrap() {
    // The flag is set at the very end, so a repeat call after a full boot neither gathers the
    // puzzles nor adds the observers again.
    if (hasBooted_) return;
    if (hooks.activateMusicQueue) {
        hooks.activateMusicQueue();
    } else if (auto* sound = engine::findObjectOfType<SoundController>()) {
        sound->activateMusicEventQueue();
    }
    crossfade("MUSIC_Main_Loop", 0.0f);
    ApplicationPauseController::registerForPauses(this);
    // State that is already present is kept and not loaded over.
    if (!progressList_) loadState();
    if (hooks.bootstrapLeaderboard) hooks.bootstrapLeaderboard();

    for (auto* animator :
         {introAnimation1.get(), specialStrengthAnimation.get(), specialShieldAnimation.get(),
          specialLightningAnimation.get(), specialIceAnimation.get()})
        if (animator) animator->moveToFront();

    // puzzles_ takes every puzzle found, and the tutorial pool is the flagged subset of it, so
    // hiding everything in puzzles_ covers both.
    puzzles_.clear();
    puzzlesAllowedInTutorial_.clear();
    for (SessionPuzzle* puzzle : engine::findObjectsOfType<SessionPuzzle>(true)) {
        puzzles_.emplace_back(puzzle);
        puzzle->Bootstrap();
        if (puzzle->includeAsOptionForTutorial) puzzlesAllowedInTutorial_.emplace_back(puzzle);
    }
    hideAllPuzzles();

    if (hooks.bootstrapProgressDisplay) hooks.bootstrapProgressDisplay();

    levelsPerBackground_ = WildsCamp::levelsPerCamp();

    NotificationServer& bus = NotificationServer::instance();
    bus.addObserver(this, kHitTarget, Notification::Action([this](const std::any& payload) {
                        // A payload that is absent or not a bool gives a null pointer here and
                        // counts as an ordinary hit.
                        const bool* critical = std::any_cast<bool>(&payload);
                        HitTarget(critical != nullptr && *critical);
                    }));
    bus.addObserver(this, kMissedTarget, Notification::SimpleAction([this] { MissedTarget(); }));
    hasBooted_ = true;
}

void PlaytimeOverseer::onDestroy() {
    NotificationServer::instance().removeObserver(this, kHitTarget);
    NotificationServer::instance().removeObserver(this, kMissedTarget);
    ApplicationPauseController::deregisterForPauses(this);
}

void PlaytimeOverseer::appDidReturnFromPause() {
    if (hooks.rateMeShouldRewardUser && hooks.rateMeShouldRewardUser() && hooks.rateMeRewardUser)
        hooks.rateMeRewardUser();
}

// ---------------------------------------------------------------------------------------------
// Starting, continuing and ending

void PlaytimeOverseer::startNewSession(std::shared_ptr<QuestDefinition> quest, bool resetQuest) {
    // Refused before anything is changed, so a running session keeps its quest. The stage lookup
    // further down relies on at least one stage.
    if (!quest || quest->Stages.empty()) {
        TDebug::LogError("[PlaytimeOverseer] startNewSession - a quest without stages cannot be played");
        return;
    }
    currentQuest_ = std::move(quest);
    // Without a reset the stage index and the attempts carry over, so a quest can resume where it
    // stood.
    if (resetQuest) {
        currentLevelIndexInQuest_ = 0;
        currentLevelAttempts_ = 0;
        playedFirstIntro_ = false;
    } else if (currentLevelIndexInQuest_ < 0) {
        currentLevelIndexInQuest_ = 0;
    }
    const int stageCount = static_cast<int>(currentQuest_->Stages.size());
    // A kept index may lie past the end, for instance after the last stage was won: index 3 in a
    // quest of three stages becomes 2.
    if (currentLevelIndexInQuest_ >= stageCount) currentLevelIndexInQuest_ = stageCount - 1;

    currentLevel_ = currentQuest_->Stages[static_cast<size_t>(currentLevelIndexInQuest_)].Level;
    if (resetQuest && isWilds() && hooks.logWildsLevelStarted) hooks.logWildsLevelStarted();
    // Needs the new currentLevel_, so it follows the assignment above.
    raiseMaxWildsLevel();

    if (hooks.switchBackground) hooks.switchBackground(currentQuest_->BackgroundName);

    hitsInCurrentLevel_ = 0;
    damagePerHit_ = 1;
    consecutiveCriticalHits_ = 0;
    clearShields();
    showContinue_ = true;
    playingFastMusic_ = false;
    attacksBeforeAllowNextAttackVO_ = 0;
    showCampfire(false);

    // Enemy answers this by reading the quest and the stage index from here, so both must be
    // settled before it is posted.
    post(kLevelTransitionMid, currentLevel_);
    post(kProgressDidChange, 0.0f);

    if (backgroundTransitionAnimation) backgroundTransitionAnimation->moveToFront();
    // The first start of a quest plays introAnimation1 at once; later starts play introAnimation2
    // after one second. Without an animator the same delay applies, so play does not start early.
    const bool longIntro = !playedFirstIntro_;
    const auto& intro = longIntro ? introAnimation1 : introAnimation2;
    playedFirstIntro_ = true;
    // The callback holds a handle instead of a plain pointer, so it does nothing if this object is
    // gone by the time the intro ends.
    auto afterIntro = [self = engine::Handle<PlaytimeOverseer>(this)] {
        PlaytimeOverseer* me = self.get();
        if (!me) return;
        SegmentController::gameDidStart();
        me->ChooseNewPuzzle();
        post(kLevelTransitionEnd, me->currentLevel_);
        me->clearPotionLooks();
        // During the tutorial MissedTarget returns before it touches the shields or ends the
        // session, so this announces a miss that costs nothing but the critical streak.
        if (me->shouldShowGamePlayTutorial() && me->currentLevel_ == 1) post(kMissedTarget);
    };
    if (intro) {
        intro->restartAfterDelay(longIntro ? 0.0f : 1.0f, true, afterIntro);
    } else {
        AnimationHelper::playAfterDelay(this, longIntro ? 0.0f : 1.0f, afterIntro);
    }

    if (resetQuest) {
        // The key is built now and carried into the delay, so the sound stays that of the enemy
        // present at the start.
        const std::string voice = enemyVoice("_Enter");
        AnimationHelper::playAfterDelay(this, 0.5f, [this, voice] { playSound(voice); });
    }
    // A quest with a single stage is on its last stage from the outset and opens with the boss
    // music.
    if (!currentQuest_->IsWildsQuest && isLastStage() && !enemyIsTutorial())
        crossfade("MUSIC_Boss_Loop", 0.0f);
}

void PlaytimeOverseer::ChooseNewPuzzle() {
    hideAllPuzzles();
    const auto& pool = shouldShowGamePlayTutorial() ? puzzlesAllowedInTutorial_ : puzzles_;
    // Handles whose puzzle has been destroyed drop out here, so the draw is made among live ones
    // only.
    std::vector<SessionPuzzle*> live;
    for (const auto& handle : pool)
        if (SessionPuzzle* puzzle = handle.get()) live.push_back(puzzle);
    if (live.empty()) {
        TDebug::LogError("[PlaytimeOverseer] ChooseNewPuzzle - there is no puzzle to choose from");
        activePuzzle_ = nullptr;
        return;
    }
    // The upper bound is exclusive: three live puzzles give an index of 0, 1 or 2. The puzzle just
    // played is not ruled out.
    SessionPuzzle* chosen =
        live[static_cast<size_t>(engine::Random::range(0, static_cast<int>(live.size())))];
    activePuzzle_ = chosen;
    chosen->gameObject()->setActive(true);
    chosen->StartGameplay(true, true);
    showStrip();
    // Shields outlast a change of puzzle, so the fresh one must be given its shield again once its
    // gameplay has started.
    if (shieldsActive_ > 0) chosen->ApplyShieldSpecial();
    post(kProgressDidChange, 0.0f);
}

// Picks up the lost fight: hitsInCurrentLevel_ is not reset, so the enemy keeps its damage, and
// the same puzzle goes on instead of a new draw.
void PlaytimeOverseer::continueSession() {
    post(kSessionDidContinue);
    post(kLevelTransitionMid, currentLevel_);
    clearToMain();
    auto resume = [self = engine::Handle<PlaytimeOverseer>(this)] {
        PlaytimeOverseer* me = self.get();
        if (!me) return;
        // endSession hid this puzzle but left activePuzzle_ pointing at it; it has to be active
        // again before it continues.
        if (SessionPuzzle* puzzle = me->activePuzzle_.get()) {
            puzzle->gameObject()->setActive(true);
            puzzle->Continue();
        }
        me->turnEffectsBackOn();
        me->showStrip();
        post(kLevelTransitionEnd, me->currentLevel_);
    };
    if (introAnimation2) {
        introAnimation2->restartAfterDelay(1.0f, true, resume);
    } else {
        AnimationHelper::playAfterDelay(this, 1.0f, resume);
    }
}

void PlaytimeOverseer::forceSessionEnd() {
    // Cleared first so that shouldOfferContinue says no and the session goes straight to game
    // over.
    showContinue_ = false;
    hideAllPuzzles();
    endSession();
}

void PlaytimeOverseer::endSession() {
    post(kShakeShake, ShakeParams(0.25f, 1.25f));
    playSound(enemyVoice("_Attack"));
    if (hooks.currentAvatarDeathVOKey) playSound(hooks.currentAvatarDeathVOKey());
    ++currentLevelAttempts_;

    // The choice between an offer and game over waits for the fail animation, so it uses the state
    // at that moment.
    play(failAnimation, true, [this] {
        hideAllPuzzles();
        if (shouldOfferContinue()) {
            // One offer per started session: a later loss goes to game over until startNewSession
            // sets the flag again.
            showContinue_ = false;
            showUI("ContinuePanel");
        } else {
            if (hooks.hideProgressDisplay) hooks.hideProgressDisplay();
            if (hooks.showGameOver) hooks.showGameOver();
            SegmentController::gameDidEnd();
        }
        // Only the sounds stop. damagePerHit_ keeps its value, so the strength effect still stands
        // if the player continues.
        if (damagePerHit_ > 1) stopLoop(kStrengthLoop);
        if (activePuzzle_ && activePuzzle_->isIcy()) stopLoop(kIceLoop);
        post(kSessionDidEnd);
    });
}

bool PlaytimeOverseer::shouldOfferContinue() const {
    if (!showContinue_) return false;
    if (currentLevel_ < EnvironmentController::intForKey("min level to offer continue")) return false;
    if (EnvironmentController::boolForKey("only offer continue when ad available") &&
        !(hooks.isVideoAdAvailable && hooks.isVideoAdAvailable()))
        return false;
    // The offer is for near wins. At level 20 with 15 hits, 0.25 of the enemy's health remains, so
    // the configured maximum must be 0.25 or more. A level of 0 counts as nothing remaining, which
    // avoids a division by zero.
    const float maxRemaining =
        EnvironmentController::floatForKey("max enemy heath percent to offer continue");
    const float remaining =
        currentLevel_ > 0 ? 1.0f - static_cast<float>(hitsInCurrentLevel_) / static_cast<float>(currentLevel_)
                          : 0.0f;
    return maxRemaining >= remaining;
}

// Restarts the present stage on the same puzzle. kLevelTransitionMid is not posted, so the enemy
// is not looked up again.
void PlaytimeOverseer::resetFromTutorial() {
    hitsInCurrentLevel_ = 0;
    currentLevelAttempts_ = 0;
    damagePerHit_ = 1;
    consecutiveCriticalHits_ = 0;
    clearShields();
    if (SessionPuzzle* puzzle = activePuzzle_.get()) puzzle->StartGameplay(true, true);
    post(kProgressDidChange, 0.0f);
    post(kLevelTransitionEnd, currentLevel_);
}

bool PlaytimeOverseer::shouldShowGamePlayTutorial() const {
    // Until the first quest is done this holds for ordinary enemies too, which limits the choice
    // of puzzles and makes misses free.
    return enemyIsTutorial() || !TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::FirstQuest);
}

void PlaytimeOverseer::tapOMatic() {
    if (SessionPuzzle* puzzle = activePuzzle_.get()) puzzle->GhostTap();
}

void PlaytimeOverseer::submitToLeaderboard() {
    // Sends the best wilds level reached, whatever quest is being played.
    if (hooks.submitHighScore) hooks.submitHighScore(maxWildsLevel_);
    if (hooks.postHighScoreToFacebook) hooks.postHighScoreToFacebook();
}

void PlaytimeOverseer::pauseGamePlay(bool paused) {
    post(kPuzzleShouldPause, paused);
}

// ---------------------------------------------------------------------------------------------
// Hits and misses

void PlaytimeOverseer::HitTarget(bool critical) {
    // Hits before a session have nothing to count against, and the fraction below divides by
    // currentLevel_.
    if (!currentQuest_ || currentLevel_ <= 0) return;
    if (critical) {
        ++consecutiveCriticalHits_;
        post(kCriticalHit, consecutiveCriticalHits_);
    } else {
        consecutiveCriticalHits_ = 0;
    }

    // The streak already includes this hit: with damagePerHit_ at 1, three criticals in a row deal
    // 2, 3 and 4.
    const int damage = damagePerHit_ + consecutiveCriticalHits_;
    // Capped at the enemy's hit points: 18 of 20 plus 4 gives 20. targetsHitSinceLastProgression_
    // takes the full 4.
    hitsInCurrentLevel_ = std::min(hitsInCurrentLevel_ + damage, currentLevel_);
    targetsHitSinceLastProgression_ += damage;

    const float fraction =
        static_cast<float>(std::min(hitsInCurrentLevel_, currentLevel_)) / static_cast<float>(currentLevel_);
    post(kProgressDidChange, fraction);

    // Switches once per stage, from half health on, and only for enemies of level 10 or more: a
    // level 10 enemy needs 5 hits, a level 9 one keeps the slow track. The flag stops later hits
    // from starting the crossfade again.
    if (!playingFastMusic_ && fraction >= 0.5f && currentLevel_ >= 10) {
        const bool boss = !currentQuest_->IsWildsQuest && isLastStage();
        crossfade(boss ? "MUSIC_Boss_Fast_Loop" : "MUSIC_Main_Fast_Loop", 0.0f);
        playingFastMusic_ = true;
    }

    // The final blow skips the attack animation because LevelDidComplete plays a kill animation
    // instead.
    if (hitsInCurrentLevel_ < currentLevel_) {
        play(damagePerHit_ >= 2 ? strengthAttackAnimation : attackAnimation, true, nullptr);
    } else {
        LevelDidComplete();
    }

    // After a shout the next two hits are silent; from then on a hit has a one in three chance, as
    // the range gives 0, 1 or 2.
    if (attacksBeforeAllowNextAttackVO_ >= 1) {
        --attacksBeforeAllowNextAttackVO_;
    } else if (engine::Random::range(0, 3) == 0) {
        if (hooks.currentAvatarAttackVOKey) playSound(hooks.currentAvatarAttackVOKey());
        attacksBeforeAllowNextAttackVO_ = 2;
    }

    // The weapon's key is looked up when the delay ends, not at the moment of the hit.
    AnimationHelper::playAfterDelay(
        this, 0.2f, [this] { playSound(SoundController::getWeaponSpecificSoundEventKey("EVENT_Attack_")); });
}

void PlaytimeOverseer::clearShields() {
    // The loop plays only while a shield is up.
    if (shieldsActive_ > 0) stopLoop(kShieldLoop);
    shieldsActive_ = 0;
    // A run given up under a shield would otherwise carry its bubble into the next one.
    if (engine::GameObject* bubble = heroShieldBubble.get()) bubble->setActive(false);
    if (SessionPuzzle* puzzle = activePuzzle_.get()) puzzle->hidePaddleShield();
}

void PlaytimeOverseer::MissedTarget() {
    // A miss breaks the critical streak even in the tutorial, where it has no other cost.
    consecutiveCriticalHits_ = 0;
    if (shouldShowGamePlayTutorial()) return;
    if (shieldsActive_ <= 0) {
        endSession();
        return;
    }
    // Chosen before the count drops, so a value of 1 means the shield being spent is the last.
    const auto& absorb = shieldsActive_ == 1 ? failWithLastShieldAnimation : failWithMultipleShieldAnimation;
    --shieldsActive_;
    if (SessionPuzzle* puzzle = activePuzzle_.get()) puzzle->hidePaddleShield();
    if (shieldsActive_ == 0) stopLoop(kShieldLoop);
    // Play resumes after the animation. With two shields, one is spent, the puzzle continues and
    // the paddle shield hidden above is put back for the other; with one, it stays hidden.
    play(absorb, true, [this] {
        if (SessionPuzzle* puzzle = activePuzzle_.get()) {
            puzzle->Continue();
            if (shieldsActive_ > 0) puzzle->ApplyShieldSpecial();
        }
        post(kLevelTransitionEnd, currentLevel_);
    });
}

// ---------------------------------------------------------------------------------------------
// Completing a level

void PlaytimeOverseer::LevelDidComplete() {
    if (!currentQuest_) return;
    // Read before the stage index moves on, so the checks below concern the enemy just beaten.
    const bool tutorialEnemy = enemyIsTutorial();
    if (tutorialEnemy) {
        const int level = currentQuest_->Stages[static_cast<size_t>(currentLevelIndexInQuest_)].Level;
        // Training stages are told apart by their level, not their position: levels 1 to 3
        // complete the matching dummy step, and other levels are only logged.
        switch (level) {
        case 1:
            TutorialProgress::CompleteTutorialStep(TutorialStep::TargetDummy1);
            break;
        case 2:
            TutorialProgress::CompleteTutorialStep(TutorialStep::TargetDummy2);
            break;
        case 3:
            TutorialProgress::CompleteTutorialStep(TutorialStep::TargetDummy3);
            break;
        default:
            TDebug::LogError("[PlaytimeOverseer] LevelDidComplete - Invalid level index for tutorial: " +
                             std::to_string(currentLevelIndexInQuest_));
        }
    }

    hideAllPuzzles();
    if (isWilds() && hooks.logWildsLevelCompleted) hooks.logWildsLevelCompleted(currentLevelAttempts_);

    // From here the index names the next stage. After the last one it equals stageCount, so Stages
    // must not be read with it before completed has been checked.
    ++currentLevelIndexInQuest_;
    const int stageCount = static_cast<int>(currentQuest_->Stages.size());
    currentQuest_->HasBeenCompleted = currentLevelIndexInQuest_ >= stageCount;
    const bool completed = currentQuest_->HasBeenCompleted;
    if (completed && !isWilds() && !tutorialEnemy && hooks.logQuestCompleted)
        hooks.logQuestCompleted(currentQuest_->QuestName, currentLevelAttempts_);
    if (completed && !isWilds()) {
        // Counted, saved and handed to the guild in the frame the quest is won, so a game closed
        // before the quest complete screen neither loses the quest nor pays it twice.
        ++totalQuestsCompleted_;
        saveState();
        // A won training quest is counted and saved like the others, but is not passed on to this
        // hook.
        if (!tutorialEnemy && hooks.questDidComplete) hooks.questDidComplete(*currentQuest_);
    }

    // A finished wilds quest has no next stage to read a level from, so the level goes up by one:
    // after level 15 the next camp starts at 16. A finished ordinary quest stays at its last
    // level.
    if (!completed) {
        currentLevel_ = currentQuest_->Stages[static_cast<size_t>(currentLevelIndexInQuest_)].Level;
        if (isWilds() && hooks.logWildsLevelStarted) hooks.logWildsLevelStarted();
    } else if (isWilds()) {
        ++currentLevel_;
    }
    // Runs after the level has moved on, so the best wilds level is the highest reached, not the
    // highest beaten: winning level 15 records 16.
    raiseMaxWildsLevel();

    if (completed && !tutorialEnemy &&
        !TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::FirstQuest))
        TutorialProgress::CompleteTutorialStep(TutorialStep::FirstQuest);

    // Clearing the flag lets the next stage switch to the fast music again at its own halfway
    // point.
    if (playingFastMusic_) {
        crossfade("MUSIC_Main_Loop", 0.0f);
        playingFastMusic_ = false;
    }
    // Asked for before afterKill posts kLevelTransitionMid, while the type word is still that of
    // the beaten enemy.
    playSound(enemyVoice("_Death"));

    const bool strength = damagePerHit_ > 1;
    if (strength) stopLoop(kStrengthLoop);
    if (activePuzzle_ && activePuzzle_->isIcy()) stopLoop(kIceLoop);

    // Cleared only after the logging calls above have reported the attempts.
    currentLevelAttempts_ = 0;
    post(kLevelTransitionStart, currentLevel_);
    play(strength ? strengthKillAnimation : killAnimation, true, [this] { afterKill(); });
}

void PlaytimeOverseer::afterKill() {
    post(kEnemyWasKilled);
    // With stages left, this brings in the next enemy. On a finished quest the index is out of
    // range and Enemy leaves the picture alone.
    post(kLevelTransitionMid, currentLevel_);
    const bool tutorialEnemy = enemyIsTutorial();
    // Captured by value, so the callback two seconds later acts on the outcome of this kill.
    const bool more = currentQuest_ && !currentQuest_->HasBeenCompleted;
    AnimationHelper::playAfterDelay(this, 2.0f, [this, more] {
        if (!more) {
            questEnded();
            return;
        }
        playSound(enemyVoice("_Enter"));
        play(newEnemyAnimation, true, [this] {
            // The old totals stay until the new enemy's entrance is over, then are cleared before
            // the puzzle is drawn and the state saved.
            hitsInCurrentLevel_ = 0;
            damagePerHit_ = 1;
            consecutiveCriticalHits_ = 0;
            ChooseNewPuzzle();
            saveState();
            post(kLevelTransitionEnd, currentLevel_);
        });
    });
    // Does not wait for the two seconds above. The index has already advanced, so killing the
    // second enemy of three starts the boss music for the third.
    if (more && !currentQuest_->IsWildsQuest && isLastStage() && !tutorialEnemy)
        crossfade("MUSIC_Boss_Loop", 0.0f);
}

void PlaytimeOverseer::questEnded() {
    play(backgroundTransitionAnimation, true, [this] {
        if (failWithLastShieldAnimation) failWithLastShieldAnimation->moveToEnd();
        stopLoop(kShieldLoop);
        // A wilds quest ends at the campfire and returns here; the rest is for ordinary and
        // training quests.
        if (isWilds()) {
            // The campfire stands in front of the camp that follows, which starts at currentLevel.
            if (auto next = wildsQuestFrom(currentLevel_); next && hooks.switchBackground)
                hooks.switchBackground(next->BackgroundName);
            if (campfireSprite) campfireSprite->setActive(true);
            AnimationHelper::playAfterDelay(this, 0.5f, [this] {
                showUI("CheckpointPanel");
                // Runs the transition backwards, undoing the forward run that led here, once the
                // panel has been requested.
                if (backgroundTransitionAnimation) backgroundTransitionAnimation->goReverse(nullptr);
            });
            return;
        }
        // Makes the next session open with the long intro even if it starts without a reset.
        playedFirstIntro_ = false;
        if (!enemyIsTutorial()) {
            post(kQuestGuildQuestCompleted);
            showUI("QuestCompletePanel");
        } else {
            AnimationHelper::playAfterDelay(this, 0.5f, [this] { showUI("QuestPanel"); });
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Campfire

void PlaytimeOverseer::ActivateCheckpoint() {
    if (campfireActivatedEffect) campfireActivatedEffect->setActive(true);
    // The key doubles as the loop's ID, which is how LeaveCheckpoint stops it.
    playLoop(kCampfireLoop, kCampfireLoop);
}

void PlaytimeOverseer::LeaveCheckpoint(bool continueOn) {
    showUI("GameView");
    play(backgroundTransitionAnimation, true, [this, continueOn] {
        if (introAnimation1) introAnimation1->moveToFront();
        playedFirstIntro_ = false;
        stopLoop(kCampfireLoop);
        if (continueOn) {
            AnimationHelper::playAfterDelay(this, 0.5f, [this] {
                // currentLevel_ was already raised when the last camp was won, so this asks for
                // the quest that begins at the next level.
                std::shared_ptr<QuestDefinition> next = wildsQuestFrom(currentLevel_);
                // With no quest to start, the player is sent to the quest panel instead of being
                // left in an empty game view.
                if (!next) {
                    TDebug::LogError("[PlaytimeOverseer] LeaveCheckpoint - no wilds quest for level " +
                                     std::to_string(currentLevel_));
                    showUI("QuestPanel");
                    return;
                }
                // The reset puts the stage index and attempts back to zero, and startNewSession
                // also hides the campfire before the transition is run back.
                startNewSession(next, true);
                if (backgroundTransitionAnimation) backgroundTransitionAnimation->goReverse(nullptr);
            });
        } else {
            AnimationHelper::playAfterDelay(this, 1.0f, [this] { showUI("QuestPanel"); });
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Helpers

bool PlaytimeOverseer::isLastStage() const {
    // False once the quest is won, because the index is then one past the last stage.
    return currentQuest_ && currentLevelIndexInQuest_ == static_cast<int>(currentQuest_->Stages.size()) - 1;
}

std::string PlaytimeOverseer::enemyVoice(std::string_view suffix) const {
    const std::string type = hooks.currentEnemyType ? hooks.currentEnemyType() : std::string();
    // An enemy without a type gives an empty key, which playSound ignores; "bat" with "_Death"
    // gives "VO_Enemy_bat_Death".
    if (type.empty()) return {};
    return "VO_Enemy_" + type + std::string(suffix);
}

// Leaves activePuzzle_ as it is, so a hidden puzzle can still be continued.
void PlaytimeOverseer::hideAllPuzzles() {
    for (const auto& handle : puzzles_)
        if (SessionPuzzle* puzzle = handle.get()) puzzle->gameObject()->setActive(false);
}

void PlaytimeOverseer::showStrip() {
    if (hooks.showProgressDisplay && currentQuest_)
        hooks.showProgressDisplay(*currentQuest_, currentLevelIndexInQuest_);
}

void PlaytimeOverseer::raiseMaxWildsLevel() {
    // Equal levels return too, so replaying known levels does not trigger a save.
    if (!isWilds() || maxWildsLevel_ >= currentLevel_) return;
    maxWildsLevel_ = currentLevel_;
    // Saved at once: the game over screen, the board's gates and the leaderboard already show
    // the new best, and a game killed at the campfire or after a loss must not fall back.
    saveState();
}

// Sprite and effect are separate steps elsewhere: questEnded shows the unlit fire and
// ActivateCheckpoint adds the effect. A new session hides both.
void PlaytimeOverseer::showCampfire(bool visible) {
    if (campfireSprite) campfireSprite->setActive(visible);
    if (campfireActivatedEffect) campfireActivatedEffect->setActive(visible);
}

void PlaytimeOverseer::play(const engine::Handle<SimpleAnimator>& animator, bool forward, Completion done) {
    if (SimpleAnimator* timeline = animator.get()) {
        if (forward) {
            timeline->goForward(std::move(done));
        } else {
            timeline->goReverse(std::move(done));
        }
        return;
    }
    // The completion must run even without an animator, or the flow would stall there. Waiting a
    // frame keeps it from running inside the caller, which may still have work to do after play
    // returns.
    if (done) AnimationHelper::playOnNextFrame(this, std::move(done));
}

void PlaytimeOverseer::playSound(std::string_view key) {
    if (key.empty()) return;
    // A set hook replaces the controller entirely; with neither present the sound is skipped. The
    // loop and music helpers below follow the same order.
    if (hooks.playSound) {
        hooks.playSound(key);
    } else if (engine::findObjectOfType<SoundController>()) {
        SoundController::playSoundEvent(key);
    }
}

void PlaytimeOverseer::playLoop(std::string_view key, std::string_view loopID) {
    if (hooks.playLoop) {
        hooks.playLoop(key, loopID);
    } else if (engine::findObjectOfType<SoundController>()) {
        SoundController::playLoopingEvent(key, loopID);
    }
}

void PlaytimeOverseer::stopLoop(std::string_view loopID) {
    if (hooks.stopLoop) {
        hooks.stopLoop(loopID);
    } else if (engine::findObjectOfType<SoundController>()) {
        SoundController::stopLoopingEvent(loopID);
    }
}

void PlaytimeOverseer::crossfade(std::string_view key, float delay) {
    if (hooks.crossfadeToMusic) {
        hooks.crossfadeToMusic(key, delay);
    } else if (auto* sound = engine::findObjectOfType<SoundController>()) {
        sound->crossfadeToMusic(key, delay);
    }
}

void PlaytimeOverseer::showUI(std::string_view group) {
    if (hooks.showUI) {
        hooks.showUI(group);
    } else {
        MenuController::showUI(group);
    }
}

void PlaytimeOverseer::clearToMain() {
    if (hooks.clearToMain) {
        hooks.clearToMain();
    } else {
        MenuController::clearToMain();
    }
}

/*
 * Keeps the rules, drawing and input of the tap puzzle in one state machine that update() advances
 * frame by frame. Bootstrap caches components and tuning, StartGameplay resets the round and
 * places the first target, and the first tap only sets the paddle moving. From then on a tap or
 * the paddle's own travel ends in a hit, which pays out and places the next target, or in a miss,
 * which freezes the run until StartGameplay is called again. Posted notifications can re-enter
 * this object through their observers, so the state flags are checked again after such calls.
 * Drawing follows from currentTargetPoint_ and currentPaddlePoint_, and the window computed while
 * drawing the target is the same one that decides hits.
 */
#include "gameplay/puzzle/Puzzle.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/EventSystem.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/audio/SoundController.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/session/PlaytimeOverseer.h"

#include <cmath>

using engine::Mathf;
using engine::Vector3;

namespace {

// A null or dead handle is skipped silently; callers that want a gap logged check the handle
// themselves and call missing().
void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

// A value of 0 counts as not configured and yields the fallback, so a setting for which 0 is
// meaningful has to be read with floatForKey directly.
float tuning(std::string_view key, float fallback) {
    float value = EnvironmentController::floatForKey(key);
    return value != 0.0f ? value : fallback;
}

} // namespace

Puzzle::Puzzle() {
    includeAsOptionForTutorial = true;
    // A flat curve of 1 leaves the window unscaled until Bootstrap loads the configured curve.
    targetAreaScalingForEnemyLevel_ = engine::AnimationCurve::constant(0.0f, 1.0f, 1.0f);
}

namespace {
// At namespace scope, so its hooks are listed (and seen missing) before the first fight.
PuzzleHooks puzzleHooks;
} // namespace

PuzzleHooks& Puzzle::hooks() {
    return puzzleHooks;
}

// The enum value is the index, so the order of the names must follow TargetType. A value out of
// range reads as "Normal". The array is static, which keeps the returned views valid after the
// call. The names also become part of the hit sound keys.
std::string_view Puzzle::targetTypeName(TargetType type) {
    static const std::array<std::string, 4> names{"Normal", "Coin", "MegaCoin", "Quest"};
    auto index = static_cast<size_t>(type);
    return index < names.size() ? std::string_view(names[index]) : std::string_view(names[0]);
}

void Puzzle::missing(std::string_view piece) const {
    engine::Log::error("[Puzzle] " + std::string(piece) + " is missing on " + gameObject()->name(), this);
}

// Needs the scene handles to be wired already. A missing target or spline is logged and the rest
// still loads, since later users of the cached handles test them for null.
void Puzzle::Bootstrap() {
    if (engine::GameObject* t = target.get()) {
        targetTransform_ = t->transform();
        targetRenderer_ = t->getComponent<engine::VectorRenderer>();
        targetAnimator_ = t->getComponent<SimpleAnimator>();
    } else {
        missing("target");
    }
    if (engine::GameObject* icon = missIcon.get()) missIconAnimator_ = icon->getComponent<SimpleAnimator>();
    if (engine::GameObject* p = paddle.get()) paddleTransform_ = p->transform();

    if (BezierSpline* s = spline.get()) {
        // Measured once and kept: the window size divides by this length, so a spline reshaped
        // later needs another Bootstrap.
        splineLength_ = s->GetWorldSpaceLength(0.01f);
    } else {
        missing("spline");
    }
    targetAreaAtEquipmentLevelZero_ = tuning(kTargetHitAreaAtEquipmentLevel0Key, 0.065f);
    targetAreaIncreasePerEquipmentLevel_ = tuning(kTargetHitAreaIncreasePerEquipmentLevelKey, 0.003f);
    if (auto curve = EnvironmentController::animationCurveForKey(kTargetHitAreaScalingForEnemyLevelKey))
        targetAreaScalingForEnemyLevel_ = *curve;
    else
        targetAreaScalingForEnemyLevel_ = engine::AnimationCurve::constant(0.0f, 1.0f, 1.0f);
    // Read without a fallback because 0 is a valid setting here: it turns critical hits off and
    // hides the critical centre.
    targetAreaForCriticalHit_ = EnvironmentController::floatForKey("target hit area for critical hit");
    iceSpecialSpeedMultiplier_ = tuning("ice potion speed multiplier", 0.7f);
    lowestPossibleIceSpecialSpeedMultiplier_ = tuning("lowest possible ice potion speed multiplier", 0.2f);

    // Guards against registering twice when Bootstrap runs again. The action captures this, so
    // onDestroy has to remove it before the object goes away.
    if (!observing_) {
        NotificationServer::instance().addObserver(
            this, kPuzzleShouldPause,
            Notification::Action([this](const std::any& note) { PuzzleShouldPause(note); }));
        observing_ = true;
    }
}

void Puzzle::onDestroy() {
    if (observing_) NotificationServer::instance().removeObserver(this, kPuzzleShouldPause);
    observing_ = false;
}

// No clock time reaches infinity, so taunts stay off after re-enabling until scheduleTaunt runs
// again, which StartGameplay does only when it resets effects.
void Puzzle::onDisable() {
    nextEnemyTauntTime_ = Mathf::infinity;
}

void Puzzle::PuzzleShouldPause(const std::any& note) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so a malformed
    // note is logged and leaves the pause state as it was.
    const bool* value = std::any_cast<bool>(&note);
    if (!value) {
        engine::Log::warning("[Puzzle] PuzzleShouldPause needs a bool", this);
        return;
    }
    paused_ = *value;
}

void Puzzle::scheduleTaunt() {
    nextEnemyTauntTime_ = engine::Time::time() + engine::Random::range(7.0f, 10.0f);
}

// Starts or restarts a round. With resetEffects false, as Continue calls it, ice, strength and
// shield effects survive and the taunt timer is left alone. The round then waits for a first tap,
// because started_ is cleared.
void Puzzle::StartGameplay(bool failOnMiss, bool resetEffects) {
    failOnMiss_ = failOnMiss;
    float multiplier = EnvironmentController::floatForKey("paddle move speed multiplier");
    paddleMoveSpeedMultiplier_ = multiplier > 0.0f ? multiplier : 1.0f;

    PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent();
    bool wilds = driver && driver->currentQuest() && driver->currentQuest()->IsWildsQuest;
    std::string place = wilds ? "the wilds" : "quests";
    auto& h = hooks();
    bool increaser = h.durableItemIsUnlocked && (h.durableItemIsUnlocked("snorvy_coin_increaser") ||
                                                 h.durableItemIsUnlocked("snorvy_value_pack"));
    std::string suffix = increaser ? " with increaser" : "";
    // The key is assembled from place and suffix, for example "chance for coin target in the wilds
    // with increaser", so changing either string changes which setting is read.
    currentChanceForCoinTarget_ =
        EnvironmentController::floatForKey("chance for coin target in " + place + suffix);
    currentChanceForMegaCoinTarget_ =
        EnvironmentController::floatForKey("chance for mega coin target in " + place + suffix);
    bool questOnCooldown = h.areAnyQuestsOnCooldown && h.areAnyQuestsOnCooldown();
    // Quest targets can appear only in the wilds while some quest is cooling down, since hitting
    // one pays by clearing a cooldown.
    currentChanceForQuestTarget_ =
        wilds && questOnCooldown ? EnvironmentController::floatForKey("chance for quest target in the wilds")
                                 : 0.0f;

    if (resetEffects) {
        clearSpecialEffects();
        scheduleTaunt();
    }

    paused_ = missed_ = started_ = false;
    // A finite point in the middle lets the first draw place marker, window and paddle. Only
    // afterwards is the target set to minus infinity, which tells SetNewTargetPoint that this is
    // the first target of the round. That first draw also puts the window over the paddle and so
    // sets insideTarget_, which is why the flag is cleared again below.
    currentTargetPoint_ = 0.5f;
    currentPaddlePoint_ = 0.5f;
    setActive(target, true);
    setActive(paddle, true);
    setActive(missIcon, false);
    drawTarget();
    drawPaddle();
    currentTargetPoint_ = -Mathf::infinity;
    currentlyMovingPositively_ = true;
    insideTarget_ = false;
    SetNewTargetPoint();
}

void Puzzle::clearSpecialEffects() {
    // The count must be zero before recolouring, because recolourMeshes picks the palette from it.
    iceSpecialsApplied_ = 0;
    recolourMeshes();
    if (splineMeshes.size() < 4 || !splineMeshes[3].get())
        missing("ice overlay mesh (track mesh 3)");
    else
        splineMeshes[3]->gameObject()->setActive(false);
    const std::pair<const engine::Handle<engine::GameObject>*, const char*> looks[] = {
        {&frozenSplineEffect, "frozenSplineEffect"},
        {&paddleStrengthEffect, "paddleStrengthEffect"},
        {&paddleShield, "paddleShield"}};
    for (const auto& [look, name] : looks) {
        if (look->get())
            (*look)->setActive(false);
        else
            missing(name);
    }
}

void Puzzle::recolourMeshes() {
    const auto& colours = iceSpecialsApplied_ > 0 ? splineMeshColorsIce : splineMeshColorsStandard;
    for (size_t i = 0; i < splineMeshes.size(); ++i) {
        BezierSplineMesh* mesh = splineMeshes[i].get();
        if (!mesh) continue;
        // A layout with fewer colours than meshes keeps the extra meshes' colour.
        if (i >= colours.size()) {
            missing("colour for track mesh " + std::to_string(i));
            continue;
        }
        mesh->SetMeshColor(engine::Color(colours[i]));
    }
}

// Each call adds one more stack, which slows the paddle further in currentSpeed. The count goes up
// before the recolouring so that the ice palette is chosen.
void Puzzle::ApplyIceSpecial() {
    ++iceSpecialsApplied_;
    if (splineMeshes.size() >= 4 && splineMeshes[3].get()) splineMeshes[3]->gameObject()->setActive(true);
    setActive(frozenSplineEffect, true);
    recolourMeshes();
}

void Puzzle::ApplyStrengthSpecial() {
    setActive(paddleStrengthEffect, true);
}

void Puzzle::ApplyShieldSpecial() {
    setActive(paddleShield, true);
}

void Puzzle::hidePaddleShield() {
    setActive(paddleShield, false);
}

// Speed in track fractions per second. Ice multiplies per stack down to a floor: with 0.7 and a
// floor of 0.2, two stacks give 0.49, four give about 0.24, and five would give about 0.17 but
// stay at 0.2. At a base speed of 0.4, two stacks move the paddle 0.196 of the track per second.
float Puzzle::currentSpeed() const {
    float speed = paddleMoveSpeed * paddleMoveSpeedMultiplier_;
    if (iceSpecialsApplied_ >= 1)
        speed *= std::max(std::pow(iceSpecialSpeedMultiplier_, static_cast<float>(iceSpecialsApplied_)),
                          lowestPossibleIceSpecialSpeedMultiplier_);
    return speed;
}

// Places the next target ahead of the paddle's coming direction. The first one lies right of the
// middle; later ones lie on the side the paddle came from, and the direction flips. With a minimum
// distance of 0.2, a hit at target 0.8 while moving up gives a new target between 0.05 and 0.6 and
// a paddle moving down. If the distance leaves no room, the range collapses to 0.05 or 0.95.
void Puzzle::SetNewTargetPoint() {
    float m = minimumDistanceBetweenTargets;
    if (std::isinf(currentTargetPoint_)) {
        // Layouts with a wide minimum distance still get a target on the track.
        currentTargetPoint_ = engine::Random::range(std::min(0.5f + m, 0.95f), 0.95f);
        currentPaddlePoint_ = 0.5f;
        currentlyMovingPositively_ = true;
    } else {
        float old = currentTargetPoint_;
        if (currentlyMovingPositively_)
            currentTargetPoint_ = engine::Random::range(0.05f, std::max(old - m, 0.05f));
        else
            currentTargetPoint_ = engine::Random::range(std::min(old + m, 0.95f), 0.95f);
        currentlyMovingPositively_ = !currentlyMovingPositively_;
    }

    auto& h = hooks();
    if (h.isTutorialEnemy && h.isTutorialEnemy()) {
        currentTargetType_ = TargetType::Normal;
    } else {
        // One draw is compared with stacked chances. With quest 0.1, mega 0.05 and coin 0.3, a
        // draw of 0.12 gives MegaCoin, 0.4 gives Coin and 0.6 gives Normal. The quest test is
        // strict, so a quest chance of 0 can't produce a quest target even on a draw of 0.
        float v = engine::Random::range(0.0f, 1.0f);
        float q = currentChanceForQuestTarget_, mega = currentChanceForMegaCoinTarget_,
              coin = currentChanceForCoinTarget_;
        if (v < q)
            currentTargetType_ = TargetType::Quest;
        else if (v <= q + mega)
            currentTargetType_ = TargetType::MegaCoin;
        else if (v <= q + mega + coin)
            currentTargetType_ = TargetType::Coin;
        else
            currentTargetType_ = TargetType::Normal;
    }
    insideTarget_ = false;
    // Must change with every placement: update() compares it to notice that an observer's tap
    // already replaced the target.
    ++targetSerial_;
    drawTarget();
}

void Puzzle::announceTargetEntered() {
    NotificationServer::instance().postNotification(kTestOMaticTargetEntered);
}

void Puzzle::placeOnTrack(engine::Transform* marker, float t) const {
    BezierSpline* s = spline.get();
    if (!marker || !s) return;
    Vector3 point = s->GetPoint(t);
    // Keeps the marker's own depth, so moving it along the track doesn't change what it is drawn
    // in front of.
    point.z = marker->position().z;
    marker->setPosition(point);
}

void Puzzle::drawTarget() {
    engine::Transform* marker = targetTransform_.get();
    placeOnTrack(marker, currentTargetPoint_);
    if (BezierSpline* s = spline.get(); marker && s && targetStandOff != 0.0f) {
        // Turns the track direction a quarter to the right and scales it to the stand-off:
        // direction (1, 0) moves the marker by (0, -targetStandOff). A zero direction has no side,
        // so the marker then stays on the track.
        const Vector3 d = s->GetDirection(currentTargetPoint_);
        const float m = std::sqrt(d.x * d.x + d.y * d.y);
        if (m > 0.0f)
            marker->setPosition(marker->position() +
                                Vector3{d.y / m * targetStandOff, -d.x / m * targetStandOff, 0.0f});
    }
    // Switched off first so that a glow left from an earlier mega coin target disappears for the
    // other types.
    setActive(megaCoinGlow, false);
    if (engine::VectorRenderer* renderer = targetRenderer_.get()) {
        switch (currentTargetType_) {
        case TargetType::Coin:
            renderer->picture = targetCoinSVG;
            break;
        case TargetType::MegaCoin:
            renderer->picture = targetMegaCoinSVG;
            setActive(megaCoinGlow, true);
            break;
        case TargetType::Quest:
            renderer->picture = targetQuestSVG;
            break;
        default:
            renderer->picture = targetNormalSVG;
            break;
        }
    }
    if (SimpleAnimator* animator = targetAnimator_.get()) {
        animator->moveToFront();
        animator->restartAnimation(true, nullptr);
    }
    UpdatePartialSplineDisplay();
}

// Computes the hit window as well as showing it, so it must run whenever the target moves. The
// factor of 10 over the length keeps the window's size on the track independent of track length.
// On a track 10 units long at equipment level 5 with the default tuning and a curve value of 1,
// half is 0.065 + 5 * 0.003 = 0.08, so a target at 0.8 gets the window 0.72 to 0.88; at 20 units
// half is 0.04.
void Puzzle::UpdatePartialSplineDisplay() {
    if (std::isinf(currentTargetPoint_)) return;
    int level = 0;
    if (hooks().currentAvatarTotalPartLevel) level = hooks().currentAvatarTotalPartLevel();
    int enemyLevel = 0;
    if (PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent()) enemyLevel = driver->currentLevel();
    float half = 0.0f;
    // A track of no length (missing or degenerate) gets a window of one point instead of the whole track.
    if (splineLength_ > 0.0f)
        half = (10.0f / splineLength_) *
               (targetAreaAtEquipmentLevelZero_ +
                static_cast<float>(level) * targetAreaIncreasePerEquipmentLevel_) *
               targetAreaScalingForEnemyLevel_.evaluate(static_cast<float>(enemyLevel));
    // A negative tuning or curve value would otherwise put the start of the window after its end.
    half = std::max(half, 0.0f);
    partialSplineStart_ = std::max(currentTargetPoint_ - half, 0.0f);
    partialSplineEnd_ = std::min(currentTargetPoint_ + half, 1.0f);
    if (BezierSplineMesh* window = partialSplineMesh.get())
        window->SetPartialSplineValues(partialSplineStart_, partialSplineEnd_);
    if (BezierSplineMesh* centre = criticalSplineMesh.get()) {
        // The centre is never drawn wider than the window itself.
        const float c = std::min(targetAreaForCriticalHit_, half);
        centre->gameObject()->setActive(c > 0.0f);
        if (c > 0.0f)
            centre->SetPartialSplineValues(std::max(currentTargetPoint_ - c, 0.0f),
                                           std::min(currentTargetPoint_ + c, 1.0f));
    }
    // A window placed over the paddle counts as entered at once. This only sets the flag; clearing
    // it is left to the callers and to update().
    if (currentPaddlePoint_ >= partialSplineStart_ && currentPaddlePoint_ <= partialSplineEnd_)
        insideTarget_ = true;
}

void Puzzle::drawPaddle() {
    engine::Transform* t = paddleTransform_.get();
    BezierSpline* s = spline.get();
    if (!t || !s) return;
    placeOnTrack(t, currentPaddlePoint_);
    Vector3 d = s->GetDirection(currentPaddlePoint_);
    float m = d.magnitude();
    // acos covers only 0 to 180 degrees, so the sign is taken from d.y: a direction of (0, -1)
    // gives 90 and then -90. The clamp keeps a ratio rounded just past 1 from turning into NaN.
    float angle = m > 0.0f ? std::acos(Mathf::clamp(d.x / m, -1.0f, 1.0f)) * Mathf::rad2Deg : 0.0f;
    if (d.y < 0.0f) angle = -angle;
    t->setEulerAngles({0.0f, 0.0f, angle});
}

// Returns true only if the tap left the run missed, which makes update() stop for this frame;
// after a hit the frame carries on. Only the first touch's Began phase counts, so holding a finger
// down doesn't repeat, and a touch that lands on UI is left to the UI.
bool Puzzle::readInput() {
    if (engine::Input::touchCount() < 1) return false;
    engine::Touch touch = engine::Input::getTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return false;
    if (engine::EventSystem* events = engine::EventSystem::current())
        if (!events->raycastAll(touch.position).empty()) return false;
    ActOnDetectedInput();
    return missed_;
}

// Goes straight to the tap handling without a touch or a UI check, and does nothing outside the
// editor and the desktop players.
void Puzzle::GhostTap() {
    if (!gameObject()->activeInHierarchy()) return;
    std::string platform = engine::Application::platform();
    bool desktop = engine::Application::isEditor() || platform == "WindowsPlayer" ||
                   platform == "OSXPlayer" || platform == "LinuxPlayer";
    if (!desktop) return;
    ActOnDetectedInput();
}

void Puzzle::ActOnDetectedInput() {
    // A frozen run ignores taps until the driver restarts it.
    if (missed_ || paused_) return;
    // Any accepted tap silences the taunts, so they are heard only while the player hasn't yet
    // acted.
    nextEnemyTauntTime_ = Mathf::infinity;
    if (!started_) {
        started_ = true;
        NotificationServer::instance().postNotification(kPlayerStartedLevel);
        return;
    }
    if (!insideTarget_) {
        MissedTarget();
        return;
    }
    // Payment, effects and sound all read currentTargetType_, so they must come before
    // SetNewTargetPoint draws a new type. The reward is also credited before observers of
    // kHitTarget run.
    payTarget();
    // Measured in track fraction from the target's centre: with an area of 0.02 and a target at
    // 0.8, a paddle at 0.79 is critical and one at 0.77 is a normal hit.
    bool critical = targetAreaForCriticalHit_ > 0.0f &&
                    std::fabs(currentPaddlePoint_ - currentTargetPoint_) <= targetAreaForCriticalHit_;
    playHitEffects(critical);
    std::string sound = "EVENT_Target_Hit_" + std::string(targetTypeName(currentTargetType_));
    if (critical) sound += "_Critical";
    playSound(sound);
    NotificationServer::instance().postNotification(kHitTarget, std::any(critical));
    // The driver may have ended or restarted the run while handling the hit.
    if (missed_ || !started_) return;
    SetNewTargetPoint();
}

void Puzzle::payTarget() {
    PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent();
    switch (currentTargetType_) {
    case TargetType::Coin:
        if (driver) driver->increaseCoins(EnvironmentController::intForKey("coins for coin target"));
        break;
    case TargetType::MegaCoin:
        if (driver) driver->increaseCoins(EnvironmentController::intForKey("coins for mega coin target"));
        break;
    case TargetType::Quest:
        if (hooks().removeCooldownForNextQuest) hooks().removeCooldownForNextQuest();
        if (hooks().showFoundQuest) hooks().showFoundQuest();
        // At most one quest target is paid per round, since the chance comes back only with the
        // next StartGameplay.
        currentChanceForQuestTarget_ = 0.0f;
        break;
    default:
        break;
    }
}

void Puzzle::playHitEffects(bool critical) {
    engine::Transform* where = hitEffectTransform.get();
    if (!where) {
        missing("hitEffectTransform");
        return;
    }
    if (engine::Transform* t = targetTransform_.get()) where->setLocalPosition(t->localPosition());
    std::string key = hitEffectID;
    if (currentTargetType_ == TargetType::MegaCoin)
        key += "_MegaCoin";
    else if (currentTargetType_ == TargetType::Coin)
        key += "_Coin";
    // Holds the handle and the finished key by value: by the time a delayed effect plays, the
    // target type has usually changed and the transform may be gone, so the handle is tested at
    // that moment.
    auto play = [where = hitEffectTransform, key](std::string_view k) {
        if (hooks().playParticle && where.get()) hooks().playParticle(k, where.get());
    };
    if (critical) play("Gameplay_targetCritEffect");
    AnimationHelper::playAfterDelay(this, critical ? 0.15f : 0.0f, [play, key] { play(key); });
}

void Puzzle::playSound(std::string_view key) {
    if (hooks().playSound)
        hooks().playSound(key);
    else if (engine::findObjectOfType<SoundController>())
        SoundController::playSoundEvent(key);
}

// Shared by a tap outside the window and by the paddle running out. The flag is set first, so
// further taps are ignored and observers of kMissedTarget already see the miss. An observer may
// restart the round from there, so callers should not touch the run's state afterwards.
void Puzzle::MissedTarget() {
    missed_ = true;
    if (paddle.get())
        paddle->setActive(false);
    else
        missing("paddle");
    if (engine::GameObject* icon = missIcon.get()) {
        icon->setActive(true);
        if (SimpleAnimator* animator = missIconAnimator_.get())
            animator->restartAnimation(true, nullptr);
        else
            missing("miss icon animator");
        if (spline.get())
            placeOnTrack(icon->transform(), currentPaddlePoint_);
        else
            missing("spline");
    } else {
        missing("missIcon");
    }
    playSound("EVENT_Target_Miss");
    NotificationServer::instance().postNotification(kMissedTarget);
}

// Input comes before movement, so a tap is judged against the paddle position last drawn. Taunts
// are checked ahead of the started_ test because they belong to the wait before the first tap.
void Puzzle::update() {
    if (paused_ || missed_) return;
    if (readInput()) return;
    if (engine::Time::time() >= nextEnemyTauntTime_) {
        if (hooks().currentEnemyType) playSound("VO_Enemy_" + hooks().currentEnemyType() + "_Taunt");
        scheduleTaunt();
    }
    if (!started_ || missed_ || paused_) return;

    float step = currentSpeed() * engine::Time::deltaTime();
    // The clamp makes the paddle land exactly on 0 or 1, which the end-of-track test below relies
    // on.
    currentPaddlePoint_ = Mathf::clamp01(currentPaddlePoint_ + (currentlyMovingPositively_ ? step : -step));
    float p = currentPaddlePoint_;

    if (!insideTarget_) {
        // The entry edge depends on direction: moving up the paddle comes in at the window's
        // start, moving down at its end.
        if (currentlyMovingPositively_ ? p >= partialSplineStart_ : p <= partialSplineEnd_) {
            insideTarget_ = true;
            const unsigned serial = targetSerial_;
            announceTargetEntered();
            // A strike on the announcement has been handled in full, new target included.
            if (serial != targetSerial_ || missed_ || !started_ || paused_) return;
        }
    }
    // Deliberately a separate test from the entry above: a long frame can carry the paddle in and
    // out again, and then it is both announced and counted as run past.
    if (insideTarget_) {
        bool past = currentlyMovingPositively_ ? p > partialSplineEnd_ : p < partialSplineStart_;
        if (past) {
            insideTarget_ = false;
            if (failOnMiss_) {
                MissedTarget();
                return;
            }
        }
    }

    // Needed even with the test above: a window clamped at 1 can't be passed, since p never
    // exceeds 1. With a target at 0.95 and a half width of 0.08 the window ends at 1, and reaching
    // that end is what counts as the miss. Without failOnMiss_ the paddle turns round instead.
    if (Mathf::approximately(p, 0.0f) || Mathf::approximately(p, 1.0f)) {
        if (failOnMiss_)
            MissedTarget();
        else
            currentlyMovingPositively_ = !currentlyMovingPositively_;
        return;
    }
    drawPaddle();
}

#pragma once
// One fight layout: a paddle runs back and forth along a curved track and the player taps while it
// lies inside the highlighted window around the target. The puzzle decides hit, miss and critical,
// pays coin and quest targets and reports kHitTarget (bool: critical) and kMissedTarget to the
// session driver. Positions along the track are the spline's t in [0, 1].
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Mathf.h"
#include "fx/animation/SimpleAnimator.h"
#include "gameplay/puzzle/BezierSpline.h"
#include "gameplay/puzzle/BezierSplineMesh.h"
#include "gameplay/puzzle/PuzzleHooks.h"
#include "gameplay/session/SessionPuzzle.h"
#include "gameplay/session/TargetType.h"

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Picture;
class Transform;
class VectorRenderer;
} // namespace engine

class Puzzle : public SessionPuzzle {
public:
    Puzzle();

    // Wired by game/ at boot (shared by every layout).
    static PuzzleHooks& hooks();

    // Scene data.
    engine::Handle<BezierSpline> spline;
    engine::Handle<engine::GameObject> target;
    std::shared_ptr<engine::Picture> targetNormalSVG, targetCoinSVG, targetMegaCoinSVG, targetQuestSVG;
    engine::Handle<engine::GameObject> megaCoinGlow, paddle, paddleStrengthEffect, paddleShield,
        frozenSplineEffect, missIcon;
    // World units between the track and the target marker, which stands on the inner side of the
    // track (right of the way t grows) so the window and its critical centre stay in sight; 0
    // puts it on the track.
    float targetStandOff = 0.0f;
    float minimumDistanceBetweenTargets = 0.2f;
    float paddleMoveSpeed = 0.4f;
    std::string hitEffectID;
    engine::Handle<engine::Transform> hitEffectTransform;
    std::vector<engine::Handle<BezierSplineMesh>> splineMeshes;
    engine::Handle<BezierSplineMesh> partialSplineMesh;
    // Optional: the brighter centre of the window, where a hit is critical.
    engine::Handle<BezierSplineMesh> criticalSplineMesh;
    std::vector<engine::Color32> splineMeshColorsStandard{
        {86, 37, 25, 255}, {193, 123, 52, 255}, {71, 27, 14, 255}};
    std::vector<engine::Color32> splineMeshColorsIce{
        {141, 215, 228, 255}, {193, 123, 52, 255}, {96, 174, 204, 255}};

    // Session driver.
    void Bootstrap() override;
    void StartGameplay(bool failOnMiss, bool resetEffects) override;
    void Continue() override { StartGameplay(failOnMiss_, false); }
    void PuzzleShouldPause(const std::any& note);
    void ApplyIceSpecial() override;
    void ApplyStrengthSpecial() override;
    void setPaused(bool paused) override { paused_ = paused; }
    void ApplyShieldSpecial() override;
    void hidePaddleShield() override;
    bool isIcy() const override { return iceSpecialsApplied_ > 0; }
    bool IsIcy() const { return isIcy(); }
    void GhostTap() override;

    void update() override;
    void onDisable() override;
    void onDestroy() override;

    static std::string_view targetTypeName(TargetType type);

    // State, read by the HUD, the bot and tests.
    bool started() const { return started_; }
    bool failOnMiss() const { return failOnMiss_; }
    bool missed() const { return missed_; }
    bool paused() const { return paused_; }
    float currentTargetPoint() const { return currentTargetPoint_; }
    TargetType currentTargetType() const { return currentTargetType_; }
    float currentPaddlePoint() const { return currentPaddlePoint_; }
    bool currentlyMovingPositively() const { return currentlyMovingPositively_; }
    bool insideTarget() const { return insideTarget_; }
    float splineLength() const { return splineLength_; }
    float partialSplineStart() const { return partialSplineStart_; }
    float partialSplineEnd() const { return partialSplineEnd_; }
    float targetAreaForCriticalHit() const { return targetAreaForCriticalHit_; }
    float currentChanceForQuestTarget() const { return currentChanceForQuestTarget_; }
    int iceSpecialsApplied() const { return iceSpecialsApplied_; }
    float nextEnemyTauntTime() const { return nextEnemyTauntTime_; }
    float currentSpeed() const;

private:
    void ActOnDetectedInput();
    bool readInput();
    void MissedTarget();
    void SetNewTargetPoint();
    void drawTarget();
    void drawPaddle();
    void UpdatePartialSplineDisplay();
    void clearSpecialEffects();
    void recolourMeshes();
    void payTarget();
    void playHitEffects(bool critical);
    void playSound(std::string_view key);
    void scheduleTaunt();
    void missing(std::string_view piece) const;
    void placeOnTrack(engine::Transform* marker, float t) const;
    // The paddle has just come into the window: the autotest strikes on this.
    void announceTargetEntered();

    bool started_ = false;
    bool failOnMiss_ = true;
    bool missed_ = false;
    bool paused_ = false;
    float currentTargetPoint_ = -engine::Mathf::infinity;
    TargetType currentTargetType_ = TargetType::Normal;
    float currentPaddlePoint_ = 0.5f;
    bool currentlyMovingPositively_ = true;
    float paddleMoveSpeedMultiplier_ = 1.0f;
    bool insideTarget_ = false;
    float splineLength_ = 0.0f;
    float partialSplineStart_ = 0.0f;
    float partialSplineEnd_ = 0.0f;
    float targetAreaAtEquipmentLevelZero_ = 0.065f;
    float targetAreaIncreasePerEquipmentLevel_ = 0.003f;
    engine::AnimationCurve targetAreaScalingForEnemyLevel_;
    float targetAreaForCriticalHit_ = 0.0f;
    float currentChanceForCoinTarget_ = 0.0f;
    float currentChanceForMegaCoinTarget_ = 0.0f;
    float currentChanceForQuestTarget_ = 0.0f;
    float iceSpecialSpeedMultiplier_ = 0.7f;
    float lowestPossibleIceSpecialSpeedMultiplier_ = 0.2f;
    int iceSpecialsApplied_ = 0;
    float nextEnemyTauntTime_ = engine::Mathf::infinity;
    bool observing_ = false;
    // Counts placed targets, so a frame can tell that a hit placed a new one meanwhile.
    unsigned targetSerial_ = 0;

    engine::Handle<engine::Transform> targetTransform_, paddleTransform_;
    engine::Handle<engine::VectorRenderer> targetRenderer_;
    engine::Handle<SimpleAnimator> targetAnimator_, missIconAnimator_;
};

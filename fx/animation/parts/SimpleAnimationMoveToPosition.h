#pragma once
// Carries the target in world space from one marker to another by a curve, unclamped, so an
// overshooting curve carries it past the end. The markers are read on every call, so they may
// move during the play. Either direction can be switched off.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationMoveToPosition : public SimpleAnimation {
public:
    engine::Handle<engine::Transform> targetTransform;
    engine::Handle<engine::Transform> startPoint;
    engine::Handle<engine::Transform> endPoint;
    engine::AnimationCurve movementCurve;
    bool playsForward = true;
    bool playsReverse = true;
    bool currentDirectionForward = true;

    void setDirection(bool forward) override { currentDirectionForward = forward; }
    void moveToTime(float time) override;
};

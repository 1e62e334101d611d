#pragma once
// Turns the target about z by a curve, from the angles it had before the part first ran.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationRotationRelative : public SimpleAnimation {
public:
    engine::Handle<engine::Transform> targetTransform;
    engine::AnimationCurve zRotation;
    engine::Vector3 initialRotation{0, 0, 0};

    void start() override;
    void moveToTime(float time) override;

private:
    void takeBase();
    bool baseTaken_ = false;
};

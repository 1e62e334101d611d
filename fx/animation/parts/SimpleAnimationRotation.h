#pragma once
// Sets the target's local z angle (degrees) from a curve; x and y stay.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationRotation : public SimpleAnimation {
public:
    engine::Handle<engine::Transform> targetTransform;
    engine::AnimationCurve zRotation;

    void moveToTime(float time) override;
};

#pragma once
// Shows its target while the curve is above one half, hides it otherwise.

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationActivator : public SimpleAnimation {
public:
    engine::Handle<engine::GameObject> targetObject;
    engine::AnimationCurve activationCurve;

    void moveToTime(float time) override;
};

#pragma once
// Slow motion: the engine's global time scale follows a curve (it slows every animator too).

#include "engine/core/AnimationCurve.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationTimeScale : public SimpleAnimation {
public:
    engine::AnimationCurve lerpCurve;

    void moveToTime(float time) override;
};

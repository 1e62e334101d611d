#pragma once
// Fades a UI text: its colour's alpha follows a curve.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationTextAlpha : public SimpleAnimation {
public:
    engine::Handle<engine::Text> targetImage;
    engine::AnimationCurve alpha;

    void moveToTime(float time) override;
};

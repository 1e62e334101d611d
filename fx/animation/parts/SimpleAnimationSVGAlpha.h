#pragma once
// Fades a vector-graphics UI image: its colour's alpha follows a curve.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/ui/Image.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationSVGAlpha : public SimpleAnimation {
public:
    engine::Handle<engine::Image> targetImage;
    engine::AnimationCurve alpha;

    void moveToTime(float time) override;
};

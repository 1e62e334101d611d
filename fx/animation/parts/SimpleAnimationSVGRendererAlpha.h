#pragma once
// Fades a vector-graphics scene renderer: its colour's alpha follows a curve.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/render/VectorRenderer.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationSVGRendererAlpha : public SimpleAnimation {
public:
    engine::Handle<engine::VectorRenderer> targetImage;
    engine::AnimationCurve alpha;

    void moveToTime(float time) override;
};

#pragma once
// Blends a vector-graphics UI image from one colour to another by a curve (clamped to 0..1).

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/ui/Image.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationColorLerp : public SimpleAnimation {
public:
    engine::Handle<engine::Image> targetImage;
    engine::AnimationCurve lerpCurve;
    engine::Color color01 = engine::Color::white;
    engine::Color color02 = engine::Color::white;

    void moveToTime(float time) override;
};

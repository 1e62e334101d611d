#pragma once
// Fades a sprite renderer: its colour's alpha follows a curve.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/render/SpriteRenderer.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationSpriteRendererAlpha : public SimpleAnimation {
public:
    engine::Handle<engine::SpriteRenderer> targetImage;
    engine::AnimationCurve alpha;

    void moveToTime(float time) override;
};

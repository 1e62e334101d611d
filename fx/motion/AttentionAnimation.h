#pragma once
// A bob that catches the eye: the object rises and falls above its parent's origin along a
// curve, starting the curve afresh every time it is shown.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class AttentionAnimation : public engine::Component {
public:
    engine::AnimationCurve yOffset;
    engine::Vector3 position;
    float theTime = 0.0f;
    float speed = 1.0f;
    bool animationShouldPlay = true;

    void onEnable() override;
    void update() override;
};

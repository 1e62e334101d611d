#pragma once
// Flaps a wing: the z angle follows a curve over time, x and y are left alone.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"

class KJWingFlappy : public engine::Component {
public:
    engine::AnimationCurve zRotation;
    float time = 0.0f;

    void update() override;
};

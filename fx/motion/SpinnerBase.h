#pragma once
// What the spinners share: their tuning and the start-up variation (random axis, speed within
// ten percent, a random starting turn), drawn once from the engine's shared generator.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class SpinnerBase : public engine::Component {
public:
    float speed = -10.0f; // degrees per second
    engine::Vector3 axis{0, 0, 1};
    bool randomAxis = false;
    bool randomSpeed = false;
    bool randomStart = true;
    bool spaceSelf = true;

protected:
    // Applies the start-up variation to this object's transform.
    void prepareSpin();
    // Turns this object by degrees about axis in the chosen space.
    void spinBy(float degrees);
};

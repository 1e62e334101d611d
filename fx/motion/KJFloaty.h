#pragma once
// A gentle float that also sways its z angle on a fourth sine wave. Weak devices skip it: on a
// Low-quality device it switches itself off on its first frame and leaves the object where the
// scene put it.

#include "fx/motion/FloatyBase.h"

class KJFloaty : public FloatyBase {
public:
    float rotationSpeed = 0.0f;     // radians per second
    float rotationMagnitude = 0.0f; // degrees
    engine::Vector3 rot;

    // Off: the object goes to its parent's origin and its sway angle to 0.
    void activateSecondaryMovement(bool isActive);

    void start() override;
    void update() override;
};

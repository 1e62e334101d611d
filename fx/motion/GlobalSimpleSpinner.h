#pragma once
// One angle shared by every uniform spinner, so identical spinners placed at different times all
// show the same turn. It advances late in the frame; the spinners read it during their own
// per-frame step and so show the angle reached at the end of the previous frame.

#include "foundation/singletons/SingletonComponent.h"

class GlobalSimpleSpinner : public SingletonComponent<GlobalSimpleSpinner> {
public:
    float speed = -10.0f; // degrees per second
    bool randomSpeed = false;
    float rotationValue = 0.0f;

    float GetCurrentRotation() const { return rotationValue; }

    void start() override;
    void lateUpdate() override;
};

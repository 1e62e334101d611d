#pragma once
// Turns an object's z angle along a curve over a running time; x and y stay as the scene sets
// them in oilers. Weak devices hold the curve's starting angle (it switches itself off on its
// first frame).

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

class SimpleRotator : public engine::Component {
public:
    engine::AnimationCurve zRotation;
    float lerpValue = 0.0f;
    float speed = 1.0f;
    engine::Handle<engine::Transform> myTransform;
    engine::Vector3 oilers;

    void start() override;
    void update() override;
};

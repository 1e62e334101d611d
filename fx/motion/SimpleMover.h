#pragma once
// Moves an object along three curves of local position over a running time (the curves' own
// wrap modes decide what happens past their last key).

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

class SimpleMover : public engine::Component {
public:
    engine::AnimationCurve xMovement;
    engine::AnimationCurve yMovement;
    engine::AnimationCurve zMovement;
    float lerpValue = 0.0f;
    float speed = 1.0f; // time scale
    engine::Handle<engine::Transform> myTransform;
    engine::Vector3 position;

    void start() override;
    void update() override;

private:
    engine::Vector3 positionAt(float t) const;
};

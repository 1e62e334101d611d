#pragma once
// A pulsing scale along a curve, either relative to the scale the object had when the pulse first
// ran or absolute. Menu panels start and stop it; stopping puts the base scale back. Weak devices
// skip it (it switches itself off on its first frame).

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

class Pulsate : public engine::Component {
public:
    // Until the scene gives it a curve of its own, a gentle swell to 1.06 and back each second
    // (an empty curve would shrink the object to nothing).
    engine::AnimationCurve scaleMagnitude;
    float lerpValue = 0.0f;
    float speed = 1.0f;
    bool pulsateOnStart = true;
    bool relativeScale = false;
    bool doPlayAnimation = false;
    bool firstTime = true;
    engine::Vector3 theScale{1, 1, 1};
    engine::Handle<engine::Transform> myTransform;

    Pulsate();

    // Resumes the pulse where its time stood.
    void startAnimation();
    // Starts the pulse from the beginning of its curve.
    void restartAnimation();
    void stopAnimation();
    void resetBaseScale();

    void start() override;
    void update() override;
};

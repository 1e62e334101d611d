#pragma once
// A pulsing scale along a curve, either relative to the scale the object had when the pulse first
// ran or absolute. Menu panels start and stop it; stopping puts the base scale back. Weak devices
// skip it (it switches itself off on its first frame). Without a curve it pulses gently (6 % and
// back each second) around the object's own scale.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

class Pulsate : public engine::Component {
public:
    engine::AnimationCurve scaleMagnitude;
    float lerpValue = 0.0f;
    float speed = 1.0f;
    bool pulsateOnStart = true;
    bool relativeScale = false;
    bool doPlayAnimation = false;
    bool firstTime = true;
    engine::Vector3 theScale{1, 1, 1};
    engine::Handle<engine::Transform> myTransform;

    // Resumes the pulse where its time stood.
    void startAnimation();
    // Starts the pulse from the beginning of its curve.
    void restartAnimation();
    void stopAnimation();
    void resetBaseScale();

    void start() override;
    void update() override;
};

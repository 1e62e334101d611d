#pragma once
// Throws its vector image once along a random arc above the parent's origin while fading it by a
// curve: bursts of coins, sparks and other flying pictures. Each throw waits a short random delay,
// then flies for two seconds; several throws may overlap.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

#include <cstdint>

namespace engine {
class Image;
}

class ParabolicMover : public engine::Component {
public:
    static constexpr float kThrowSeconds = 2.0f;

    engine::AnimationCurve yMovement;
    engine::AnimationCurve alphaMovement;
    float xExtent = 250;
    float yMin = 100;
    float yMax = 250;
    float delayMax = 0.25f;
    engine::Handle<engine::Image> image;

    void startMovement();
    // Cancels every pending or running throw and hides the image.
    void reset();

    engine::Vector3 pos{0, 0, 0};
    float roof = 0;
    float xDistance = 0;
    engine::Color theColor = engine::Color::white;

private:
    engine::Image* findImage();
    void beginThrow(uint64_t generation);
    void step(float v, float throwRoof, float throwDistance, float z, uint64_t generation);

    // Bumped by reset: steps of an older generation do nothing, even when the helper hosts them.
    uint64_t generation_ = 0;
};

#pragma once
// Scrolls a tiling texture across a raw image (a moving background pattern). The texture repeats
// `tiles` times vertically and as often horizontally as keeps its tiles square on the element;
// the texture itself must be set to repeat.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"

namespace engine {
class RawImage;
}

class RawImageUVAnimator : public engine::Component {
public:
    float tiles = 3.0f;
    float xSpeed = 0.0f; // texture units per second
    float ySpeed = 1.0f;
    engine::Handle<engine::RawImage> theImage;
    engine::Rect uvOffset;

    void start() override;
    void update() override;
};

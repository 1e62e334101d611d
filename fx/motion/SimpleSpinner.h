#pragma once
// Keeps an object turning about an axis at a steady rate, scaled by the game speed and held while
// the game is paused.

#include "engine/core/Handle.h"
#include "fx/motion/SpinnerBase.h"

namespace engine {
class Transform;
}

class SimpleSpinner : public SpinnerBase {
public:
    engine::Handle<engine::Transform> myTransform;

    void start() override;
    void update() override;
};

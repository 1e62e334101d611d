#pragma once
// Makes an object "boing": its scale swells by a factor over the first half of the time and
// settles back over the second, eased, on the scene's AnimationHelper. An object that is already
// popping ignores further pops until its pop ends.

#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class BoingPopper {
public:
    static void boingPop(engine::Transform* theItem, float scale, float time);
    static bool isPopping(const engine::Transform* theItem);
    // Forgets every pop (tests, scene teardown).
    static void clear();
};

#pragma once
// Debug lines for scene-editing overlays. The developer tools, which sit above the UI, draw them;
// the engine has no scene editor, so until a drawer is installed (and in the running game) the
// lines go nowhere.

#include "engine/core/Vector.h"

#include <functional>

class DebugDraw {
public:
    using LineDrawer = std::function<void(const engine::Vector3& from, const engine::Vector3& to)>;

    static void setLineDrawer(LineDrawer drawer);
    static void clearLineDrawer();

    // Three lines through the position, along the forward, up and right axes, each reaching
    // `size` to either side.
    static void drawCross(const engine::Vector3& position, float size);
};

#pragma once
// Debug crosses for scene-editing overlays. The developer tools draw them (their gizmo drawing
// sits above the UI) once game/ installs the drawer; until then they go nowhere.

#include "engine/core/Vector.h"

#include <functional>

class DebugDraw {
public:
    using CrossDrawer = std::function<void(const engine::Vector3& position, float size)>;

    // An empty drawer uninstalls.
    static void setCrossDrawer(CrossDrawer drawer);

    // Three lines through the position, along the forward, up and right axes, each reaching
    // `size` to either side.
    static void drawCross(const engine::Vector3& position, float size);
};

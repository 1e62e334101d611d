#pragma once
// Debug crosses for scene-editing overlays. The developer tools draw them (their gizmo drawing
// sits above the UI) once game/ installs the drawer; until then they go nowhere.

#include "engine/core/Vector.h"
#include "foundation/hooks/Hook.h"

struct DebugDrawHooks {
    Hook<void(const engine::Vector3& position, float size)> drawCross{"DebugDrawHooks.drawCross"};

    static DebugDrawHooks& current();
};

class DebugDraw {
public:
    // Three lines through the position, along the forward, up and right axes, each reaching
    // `size` to either side.
    static void drawCross(const engine::Vector3& position, float size);
};

#pragma once
// The developers' objects in the interface scene: a column of debug buttons with two tap probes
// (present only in a development build with "showDebugButtons" on), the big-screenshot key, the
// switch of the gizmo overlay, and a scene-authoring workspace that removes itself.

namespace engine {
class GameObject;
}

void buildDebugTools(engine::GameObject* canvas);

#include "devtools/debug/Workspace.h"

#include "engine/core/GameObject.h"

void Workspace::awake() {
    // Deactivated now, so nothing under it starts; freed at the end of the frame.
    gameObject()->setActive(false);
    engine::destroy(gameObject());
}

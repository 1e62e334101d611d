#pragma once
// What the event system tells handlers about a pointer (a finger, the mouse, or a synthetic one).
// Positions are screen pixels from the bottom-left corner.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    Vector2 screenPosition{0, 0};
    int sortingOrder = 0;
    int depth = 0; // draw position within its canvas; larger is in front
    bool isValid() const { return gameObject.get() != nullptr; }
};

class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;    // receives up and click
    Handle<GameObject> rawPointerPress; // what was under the pointer when it went down
    Handle<GameObject> lastPress;
    Handle<GameObject> pointerDrag; // receives the drag events
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    bool used = false;

    void use() { used = true; }
    bool isPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

} // namespace engine

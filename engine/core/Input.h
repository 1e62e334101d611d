#pragma once
// The input model: touches (the mouse is the first touch on the desktop) and keys. Positions are
// screen pixels with the origin at the bottom left, as the original engine had them. Back ends
// queue raw events; the engine applies them at the start of a frame.

#include "engine/core/Vector.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Up,
    Down,
    Left,
    Right,
    F1,
    F2,
    F3,
    F4,
    Count
};

class Input {
public:
    static int touchCount();
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static Vector2 mousePosition();
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);

    // Back-end side: raw events, applied on the next frame.
    static void queueTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void queueKey(KeyCode key, bool down);
    static void queueMouse(Vector2 position, int button, bool down);
    static void queueMouseMove(Vector2 position);

    // Engine side.
    static void beginFrame();
    static void reset();
};

} // namespace engine

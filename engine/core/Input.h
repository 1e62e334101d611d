#pragma once
// The input model: touches (the mouse is the first touch on the desktop) and keys. Positions are
// screen pixels with the origin at the bottom left, as the original engine had them. Back ends
// queue raw events; the engine applies them at the start of a frame.

#include "engine/core/Vector.h"

#include <string>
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
    Delete,
    Home,
    End,
    RightBracket,
    BackQuote,
    Count
};

// One step of typing, in the order the player made them: text typed (UTF-8, one character or a
// composed or pasted run) or an editing key pressed (each auto-repeat of a held key is another).
struct TextInputEvent {
    enum class Kind { Text, Key };
    Kind kind = Kind::Text;
    std::string text;
    KeyCode key = KeyCode::None;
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
    // This frame's typing, for a focused text field.
    static const std::vector<TextInputEvent>& textInput();
    // Whether a text field wants typed text; the back end starts and stops the platform's text
    // input (an input method, an on-screen keyboard) to follow it.
    static bool textInputActive();
    static void setTextInputActive(bool active);
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);

    // Back-end side: raw events, applied on the next frame.
    static void queueTouch(int fingerId, TouchPhase phase, Vector2 position);
    // A press also counts as an editing key for typing; an auto-repeat counts only as that.
    static void queueKey(KeyCode key, bool down);
    static void queueKeyRepeat(KeyCode key);
    static void queueText(std::string utf8);
    static void queueMouse(Vector2 position, int button, bool down);
    static void queueMouseMove(Vector2 position);

    // Engine side.
    static void beginFrame();
    static void reset();
};

} // namespace engine

/*
 * Turns raw input events into a picture of touches, keys, mouse and typing that holds still for a
 * whole frame. The queue functions only append to one shared state; beginFrame applies those
 * events in arrival order, and the getters read the result. beginFrame has to run once per frame
 * before game code asks, or old presses stay reported and new events stay unseen. No lock guards
 * the state, so queueing and beginFrame must not overlap on different threads.
 */
#include "engine/core/Input.h"

#include <array>

namespace engine {
namespace {

// One shape for every kind of event, so a single queue keeps their order across devices; unused
// fields get filler values.
struct RawEvent {
    enum Kind { TouchEv, KeyEv, KeyRepeatEv, TextEv, MouseButtonEv, MouseMoveEv } kind;
    int id;
    TouchPhase phase;
    Vector2 position;
    KeyCode key;
    bool down;
    std::string text = {};
};

struct InputState {
    std::vector<Touch> touches;
    std::vector<RawEvent> queue;
    // held lasts across frames, while downNow and upNow describe one frame. All three are indexed
    // by enum value, so Count must stay last in KeyCode.
    std::array<bool, static_cast<size_t>(KeyCode::Count)> held{}, downNow{}, upNow{};
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    Vector2 mouse{0, 0};
    std::vector<TextInputEvent> typed;
    bool textInputActive = false;
    bool multiTouch = true;
};

InputState& st() {
    static InputState s;
    return s;
}

size_t k(KeyCode key) {
    return static_cast<size_t>(key);
}

} // namespace

int Input::touchCount() {
    return static_cast<int>(st().touches.size());
}
Touch Input::getTouch(int index) {
    auto& t = st().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
const std::vector<Touch>& Input::touches() {
    return st().touches;
}
bool Input::getKey(KeyCode key) {
    return key < KeyCode::Count && st().held[k(key)];
}
bool Input::getKeyDown(KeyCode key) {
    return key < KeyCode::Count && st().downNow[k(key)];
}
bool Input::getKeyUp(KeyCode key) {
    return key < KeyCode::Count && st().upNow[k(key)];
}
bool Input::getMouseButton(int b) {
    return b >= 0 && b < 3 && st().mouseHeld[b];
}
bool Input::getMouseButtonDown(int b) {
    return b >= 0 && b < 3 && st().mouseDown[b];
}
bool Input::getMouseButtonUp(int b) {
    return b >= 0 && b < 3 && st().mouseUp[b];
}
Vector2 Input::mousePosition() {
    return st().mouse;
}
const std::vector<TextInputEvent>& Input::textInput() {
    return st().typed;
}
bool Input::textInputActive() {
    return st().textInputActive;
}
void Input::setTextInputActive(bool active) {
    st().textInputActive = active;
}
bool Input::multiTouchEnabled() {
    return st().multiTouch;
}
// Takes effect at once, without the queue. Switching it off lifts no finger already down; it only
// turns away new touches while another is in the list.
void Input::setMultiTouchEnabled(bool enabled) {
    st().multiTouch = enabled;
}

void Input::queueTouch(int fingerId, TouchPhase phase, Vector2 position) {
    st().queue.push_back({RawEvent::TouchEv, fingerId, phase, position, KeyCode::None, false});
}
void Input::queueKey(KeyCode key, bool down) {
    st().queue.push_back({RawEvent::KeyEv, 0, TouchPhase::Began, {0, 0}, key, down});
}
void Input::queueKeyRepeat(KeyCode key) {
    st().queue.push_back({RawEvent::KeyRepeatEv, 0, TouchPhase::Began, {0, 0}, key, true});
}
void Input::queueText(std::string utf8) {
    if (utf8.empty()) return;
    st().queue.push_back(
        {RawEvent::TextEv, 0, TouchPhase::Began, {0, 0}, KeyCode::None, false, std::move(utf8)});
}
void Input::queueMouse(Vector2 position, int button, bool down) {
    st().queue.push_back({RawEvent::MouseButtonEv, button, TouchPhase::Began, position, KeyCode::None, down});
}
void Input::queueMouseMove(Vector2 position) {
    st().queue.push_back({RawEvent::MouseMoveEv, 0, TouchPhase::Moved, position, KeyCode::None, false});
}

void Input::beginFrame() {
    auto& s = st();
    // Last frame's ended touches go; the rest rest until something moves them.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    s.downNow.fill(false);
    s.upNow.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.typed.clear();

    // Events are taken out first because the loop may put a touch's end back into s.queue for the
    // next frame, and growing the vector being walked would invalidate the iteration. A moved-from
    // vector has no promised content, hence the clear.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (auto& ev : queue) {
        switch (ev.kind) {
        case RawEvent::KeyEv:
            if (ev.key >= KeyCode::Count) break;
            // Only a change from up to down counts as a press, so a second down for a held key
            // adds neither downNow nor typing. Down and up within one frame leave downNow and
            // upNow both true and held false.
            if (ev.down && !s.held[k(ev.key)]) {
                s.downNow[k(ev.key)] = true;
                s.typed.push_back({TextInputEvent::Kind::Key, {}, ev.key});
            }
            if (!ev.down && s.held[k(ev.key)]) s.upNow[k(ev.key)] = true;
            s.held[k(ev.key)] = ev.down;
            break;
        case RawEvent::KeyRepeatEv:
            // A repeat counts only if the key is held at this point of the queue; one arriving
            // after the release is dropped.
            if (ev.key < KeyCode::Count && s.held[k(ev.key)])
                s.typed.push_back({TextInputEvent::Kind::Key, {}, ev.key});
            break;
        case RawEvent::TextEv:
            s.typed.push_back({TextInputEvent::Kind::Text, std::move(ev.text), KeyCode::None});
            break;
        case RawEvent::MouseMoveEv:
            s.mouse = ev.position;
            break;
        case RawEvent::MouseButtonEv:
            s.mouse = ev.position;
            if (ev.id < 0 || ev.id >= 3) break;
            if (ev.down)
                s.mouseDown[ev.id] = true;
            else
                s.mouseUp[ev.id] = true;
            s.mouseHeld[ev.id] = ev.down;
            break;
        case RawEvent::TouchEv: {
            Touch* found = nullptr;
            for (auto& t : s.touches)
                if (t.fingerId == ev.id) found = &t;
            if (ev.phase == TouchPhase::Began) {
                if (found == nullptr) {
                    if (!s.multiTouch && !s.touches.empty()) break; // one finger only
                    s.touches.push_back({ev.id, ev.position, {0, 0}, TouchPhase::Began});
                }
                break;
            }
            // Moves and ends of a finger not in the list are dropped, such as one turned away
            // above.
            if (found == nullptr) break;
            // A finger put down and lifted at (10, 20) within one frame stays Began now; next
            // frame it is first set to Stationary, then the requeued event makes it Ended.
            if (found->phase == TouchPhase::Began && found->position == ev.position) {
                // Began and ended within one frame (a quick tap): the end shows next frame.
                if (ev.phase == TouchPhase::Ended || ev.phase == TouchPhase::Canceled) s.queue.push_back(ev);
                break;
            }
            found->deltaPosition = ev.position - found->position;
            found->position = ev.position;
            // A touch that began this frame keeps Began until the next frame sees it.
            if (found->phase != TouchPhase::Began || ev.phase == TouchPhase::Ended ||
                ev.phase == TouchPhase::Canceled)
                found->phase = ev.phase;
            break;
        }
        }
    }
}

// Forgets touches, held keys, typing and events still queued without reporting a release, and
// turns text input off; only the multi-touch setting survives.
void Input::reset() {
    auto multi = st().multiTouch;
    st() = InputState{};
    st().multiTouch = multi;
}

} // namespace engine

#pragma once
// Turns touches and the mouse into pointer events on UI objects.
//
// Each frame (in its update) it reads engine::Input: every touch is a pointer of its finger id;
// without touches the left mouse button is the pointer kMousePointer. A press goes to the pointer-
// down handler above the frontmost graphic under the point, the release to the same object, and
// a click follows when the release is on the object that took the press. Moving farther than
// pixelDragThreshold from the press starts a drag on the drag handler above the graphic; when
// that is not the pressed object (a scroll view under a button), the press is cancelled: the
// button gets its pointer-up and no click.
//
// The synthetic path (injectPointer, tap, drag) runs exactly the code a real touch runs; tests and
// the autotest bot use it. Screen points are pixels from the bottom-left corner.

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector.h"
#include "engine/core/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

class RectTransform;
class Selectable;

class EventSystem : public Component {
public:
    static constexpr int kMousePointer = -1;
    static constexpr int kSyntheticPointer = 1000;

    // The enabled event system that was enabled last, or nullptr.
    static EventSystem* current();

    int pixelDragThreshold = 10;
    // Every press, with the object under the pointer (none over empty space), before any
    // handler hears of it: a focused text field lets go when the player presses elsewhere.
    Signal<GameObject*> pressed;

    // Every raycastable graphic under the point, front to back.
    std::vector<RaycastResult> raycastAll(Vector2 screenPoint) const;
    // The frontmost one, or none.
    RaycastResult raycast(Vector2 screenPoint) const;
    bool isPointerOverGameObject(int pointerId = kMousePointer) const;

    // One pointer event, as from a real touch: Began presses, Moved moves (dragging once far
    // enough), Stationary does nothing new, Ended and Canceled release.
    void injectPointer(int pointerId, TouchPhase phase, Vector2 screenPoint);
    // Press and release at the point.
    void tap(Vector2 screenPoint, int pointerId = kSyntheticPointer);
    // Press at `from`, move to `to` in even steps, release there.
    void drag(Vector2 from, Vector2 to, int steps = 8, int pointerId = kSyntheticPointer);
    // Taps the centre of a UI rectangle (whatever is in front of it there gets the tap).
    void tapOn(const RectTransform* rect);
    // Whether a tap at the centre of the selectable would press it now: it is interactable and
    // the frontmost graphic there is on it or below it.
    bool wouldPress(const Selectable* target) const;

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    PointerEventData& pointer(int id, Vector2 position, bool& created);
    void process(PointerEventData& data, bool pressed, bool released);
    void processPress(PointerEventData& data, bool pressed, bool released);
    void processDrag(PointerEventData& data);
    void enterExit(PointerEventData& data, GameObject* newEnter);
    void releaseAll();

    std::map<int, PointerEventData> pointers_;
    bool mouseSeen_ = false;
    Vector2 lastMouse_{0, 0};
};

} // namespace engine

/*
 * Keeps one PointerEventData per pressed pointer and carries it from press to release. Real input
 * from update and synthetic input from tap and drag both end in injectPointer, which refreshes
 * delta, position and raycast, then calls process: the press or release step runs first, then
 * hover changes, then dragging. Hit objects come from raycastAll, which walks the canvas batches
 * front to back. Between handler calls the objects are read again through their handles, because a
 * handler may destroy them. An entry lives until its release, or until disabling the component
 * ends it through releaseAll.
 */
#include "engine/core/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/CanvasBatches.h"
#include "engine/core/ui/EventHandlers.h"
#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/RaycastFilter.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/RectTransformUtility.h"
#include "engine/core/ui/Selectable.h"

#include <algorithm>

namespace engine {
namespace {

// Systems in the order they were enabled, the latest at the back. A destroyed system leaves a null
// handle behind, so the functions that use the list prune it first.
std::vector<Handle<EventSystem>>& enabledSystems() {
    static std::vector<Handle<EventSystem>> list;
    return list;
}

bool isAncestorOrSelf(GameObject* ancestor, GameObject* o) {
    for (; o != nullptr; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

} // namespace

EventSystem* EventSystem::current() {
    auto& list = enabledSystems();
    std::erase_if(list, [](auto& h) { return h.get() == nullptr; });
    return list.empty() ? nullptr : list.back().get();
}

// Removes any earlier entry of this system before adding it, so it is listed once and enabling it
// again moves it to the back, where current() looks.
void EventSystem::onEnable() {
    auto& list = enabledSystems();
    std::erase_if(list, [this](auto& h) { return h.get() == nullptr || h.get() == this; });
    list.emplace_back(this);
}

void EventSystem::onDisable() {
    // Open presses end before the system leaves the list, so handlers called from here still see
    // it in current() if it was the last one enabled.
    releaseAll();
    auto& list = enabledSystems();
    std::erase_if(list, [this](auto& h) { return h.get() == nullptr || h.get() == this; });
}

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 point) const {
    std::vector<RaycastResult> hits;
    const Vector3 world{point.x, point.y, 0};
    auto batches = collectCanvasBatches();
    for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
        if (!b->raycastable) continue;
        if (b->camera != nullptr && b->camera->targetTexture) continue; // not on the screen
        // Both loops run backwards because later batches and items lie in front, which makes the
        // first hit the frontmost. The index becomes the hit's depth, so depths compare only
        // within one batch.
        for (int i = static_cast<int>(b->items.size()) - 1; i >= 0; --i) {
            const CanvasItem& item = b->items[i];
            Graphic* g = item.graphic;
            if (!g->raycastTarget || !item.blocksRaycasts || !g->isActiveAndEnabled()) continue;
            if (item.clip && !(point.x >= item.clip->xMin() && point.x <= item.clip->xMax() &&
                               point.y >= item.clip->yMin() && point.y <= item.clip->yMax()))
                continue;
            if (!g->raycastHit(world)) continue;
            if (!RaycastFilter::passes(g->gameObject(), point, b->camera)) continue;
            RaycastResult r;
            r.gameObject = Handle<GameObject>(g->gameObject());
            r.graphic = Handle<Graphic>(g);
            r.screenPosition = point;
            r.sortingOrder = b->sortingOrder;
            r.depth = i;
            hits.push_back(r);
        }
    }
    return hits;
}

RaycastResult EventSystem::raycast(Vector2 point) const {
    auto hits = raycastAll(point);
    return hits.empty() ? RaycastResult{} : hits.front();
}

// A pressed pointer answers from the hover object last recorded in its entry. The mouse has no
// entry while its button is up, so its last known position is raycast afresh.
bool EventSystem::isPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it != pointers_.end()) return it->second.pointerEnter.get() != nullptr;
    if (pointerId == kMousePointer && mouseSeen_) return raycast(lastMouse_).isValid();
    return false;
}

// The returned reference survives the adding of other pointers, since std::map does not move its
// elements, but it dies when this id is erased.
PointerEventData& EventSystem::pointer(int id, Vector2 position, bool& created) {
    auto it = pointers_.find(id);
    created = it == pointers_.end();
    if (created) {
        PointerEventData d;
        d.pointerId = id;
        d.position = position;
        it = pointers_.emplace(id, d).first;
    }
    return it->second;
}

void EventSystem::injectPointer(int id, TouchPhase phase, Vector2 point) {
    if (phase != TouchPhase::Began && pointers_.find(id) == pointers_.end()) return; // never pressed
    bool created = false;
    PointerEventData& data = pointer(id, point, created);
    // Has to come before position is overwritten. A new pointer has no earlier position, so its
    // delta is zero.
    data.delta = created ? Vector2{0, 0} : point - data.position;
    data.position = point;
    data.pointerCurrentRaycast = raycast(point);
    bool pressed = phase == TouchPhase::Began;
    bool released = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    process(data, pressed, released);
    if (released) pointers_.erase(id);
}

void EventSystem::tap(Vector2 point, int id) {
    injectPointer(id, TouchPhase::Began, point);
    injectPointer(id, TouchPhase::Ended, point);
}

void EventSystem::drag(Vector2 from, Vector2 to, int steps, int id) {
    injectPointer(id, TouchPhase::Began, from);
    // Avoids a division by zero: 0 steps become a single move to the end point. With 8 steps from
    // x 0 to x 80 each move is 10 pixels, so the first one already meets a threshold of 10.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        injectPointer(id, TouchPhase::Moved, Vector2::lerp(from, to, float(i) / steps));
    injectPointer(id, TouchPhase::Ended, to);
}

void EventSystem::tapOn(const RectTransform* rect) {
    tap(RectTransformUtility::screenCenterOf(rect));
}

bool EventSystem::wouldPress(const Selectable* target) const {
    if (target == nullptr || !target->isActiveAndEnabled() || !target->isInteractable()) return false;
    const RectTransform* rect = asRectTransform(target->transform());
    if (rect == nullptr) return false;
    const GameObject* hit = raycast(RectTransformUtility::screenCenterOf(rect)).gameObject.get();
    // A hit on a child counts too, such as a label lying over its button, because presses are
    // passed up the hierarchy.
    return hit != nullptr && (hit == target->gameObject() || hit->isChildOf(target->gameObject()));
}

void EventSystem::update() {
    if (Input::touchCount() > 0) {
        for (const Touch& t : Input::touches()) {
            if (t.phase == TouchPhase::Stationary) continue;
            injectPointer(t.fingerId, t.phase, t.position);
        }
        // With touches present the mouse is not read at all, so a finger does not act as
        // kMousePointer as well.
        return;
    }
    Vector2 mouse = Input::mousePosition();
    bool down = Input::getMouseButtonDown(0), up = Input::getMouseButtonUp(0),
         held = Input::getMouseButton(0);
    // lastMouse_ starts at (0, 0), so a mouse that rests there and has pressed nothing is treated
    // as absent.
    if (down || up || held || mouse != lastMouse_) mouseSeen_ = true;
    if (!mouseSeen_) return;
    // Compared before lastMouse_ takes the new position, or no movement would ever show.
    bool moved = mouse != lastMouse_;
    lastMouse_ = mouse;
    // Press, move, release in this order: a button that goes down and up within one frame still
    // gives a whole click, and a drag receives its last stretch before it ends.
    if (down) injectPointer(kMousePointer, TouchPhase::Began, mouse);
    if ((held || up) && moved && pointers_.count(kMousePointer))
        injectPointer(kMousePointer, TouchPhase::Moved, mouse);
    if (up) injectPointer(kMousePointer, TouchPhase::Ended, mouse);
}

void EventSystem::process(PointerEventData& data, bool pressed, bool released) {
    processPress(data, pressed, released);
    // A release has already sent its exits and cleared the drag in processPress, so hover and drag
    // are skipped then.
    if (!released) {
        GameObject* now = data.pointerCurrentRaycast.gameObject.get();
        if (data.pointerEnter.get() != now) enterExit(data, now);
        processDrag(data);
    }
}

// Ancestors shared by both objects hear nothing: going from child A to child B of one panel exits
// A and enters B, and the panel stays entered. With newEnter null there is no shared ancestor, so
// the whole chain up to the root exits.
void EventSystem::enterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.get();
    // Exit up from the old object to the first ancestor shared with the new one, then enter
    // down to the new one.
    GameObject* common = nullptr;
    for (GameObject* o = old; o != nullptr && newEnter != nullptr; o = o->parent())
        if (isAncestorOrSelf(o, newEnter)) {
            common = o;
            break;
        }
    // Both chains are gathered before the first callback, as handles, since a handler may reparent
    // or destroy objects that are still waiting. Each list starts at the object itself and goes
    // upward.
    std::vector<Handle<GameObject>> exits, enters;
    for (GameObject* o = old; o != nullptr && o != common; o = o->parent())
        exits.emplace_back(o);
    for (GameObject* o = newEnter; o != nullptr && o != common; o = o->parent())
        enters.emplace_back(o);
    // Set before the callbacks, so handlers already see the new hover object in the event data.
    data.pointerEnter = Handle<GameObject>(newEnter);
    for (auto& h : exits)
        events::execute<PointerExitHandler>(h.get(), [&](PointerExitHandler& x) { x.onPointerExit(data); });
    for (auto& h : enters)
        events::execute<PointerEnterHandler>(h.get(),
                                             [&](PointerEnterHandler& x) { x.onPointerEnter(data); });
}

void EventSystem::processPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* current = data.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        // The parameter hides the signal of the same name, hence this->. Listeners may destroy the
        // object, so it is read again right after.
        this->pressed.emit(current);
        current = data.pointerCurrentRaycast.gameObject.get();
        data.eligibleForClick = true;
        data.delta = {0, 0};
        data.dragging = false;
        // Reset before any handler runs, so a handler called during the press can clear it and let
        // the drag begin without the threshold.
        data.useDragThreshold = true;
        data.used = false;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        if (data.pointerEnter.get() != current) enterExit(data, current);
        current = data.pointerCurrentRaycast.gameObject.get(); // enter handlers may destroy it
        GameObject* newPressed = events::executeHierarchy<PointerDownHandler>(
            current, [&](PointerDownHandler& h) { h.onPointerDown(data); });
        current = data.pointerCurrentRaycast.gameObject.get();
        GameObject* clickHandler = events::handlerFor<PointerClickHandler>(current);
        // An object that handles clicks but not pointer-down still becomes the pressed object,
        // otherwise its release could not match and it would get no click.
        if (newPressed == nullptr) newPressed = clickHandler;
        float now = Time::unscaledTime();
        if (newPressed != nullptr && newPressed == data.lastPress.get() && now - data.clickTime < 0.3f)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = Handle<GameObject>(newPressed);
        data.rawPointerPress = Handle<GameObject>(current);
        data.lastPress = Handle<GameObject>(newPressed);
        // The drag receiver is chosen at press time and kept for the whole gesture, whatever the
        // pointer passes over later.
        data.pointerDrag = Handle<GameObject>(events::handlerFor<DragHandler>(current));
        if (GameObject* d = data.pointerDrag.get())
            events::execute<InitializePotentialDragHandler>(
                d, [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(data); });
    }
    if (released) {
        if (GameObject* p = data.pointerPress.get())
            events::execute<PointerUpHandler>(p, [&](PointerUpHandler& h) { h.onPointerUp(data); });
        current = data.pointerCurrentRaycast.gameObject.get();
        GameObject* upHandler = events::handlerFor<PointerClickHandler>(current);
        GameObject* pressedObject = data.pointerPress.get();
        // The click handler under the release point must be the very object that took the press.
        // If a child took the pointer-down and only its parent handles clicks, the two differ and
        // no click follows.
        if (pressedObject != nullptr && pressedObject == upHandler && data.eligibleForClick)
            events::execute<PointerClickHandler>(pressedObject,
                                                 [&](PointerClickHandler& h) { h.onPointerClick(data); });
        // The drop goes out while pointerDrag is still set, so the receiver can tell what was
        // dropped; the end of the drag is announced after it.
        if (data.pointerDrag.get() != nullptr && data.dragging)
            events::executeHierarchy<DropHandler>(data.pointerCurrentRaycast.gameObject.get(),
                                                  [&](DropHandler& h) { h.onDrop(data); });
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
        if (GameObject* d = data.pointerDrag.get(); d && data.dragging)
            events::execute<EndDragHandler>(d, [&](EndDragHandler& h) { h.onEndDrag(data); });
        data.dragging = false;
        data.pointerDrag.reset();
        // A finger that lifts leaves whatever it was over.
        enterExit(data, nullptr);
    }
}

// The first move that is far enough sends both begin-drag and drag. Later moves send drag alone,
// even if the pointer returns close to the press position.
void EventSystem::processDrag(PointerEventData& data) {
    GameObject* dragObject = data.pointerDrag.get();
    if (!data.isPointerMoving() || dragObject == nullptr) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Squares are compared, which saves the root: with a threshold of 10, a move of (6, 8)
        // gives 36 + 64 = 100 and starts the drag.
        bool far = !data.useDragThreshold ||
                   (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (!far) return;
        events::execute<BeginDragHandler>(dragObject, [&](BeginDragHandler& h) { h.onBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // When the pressed object is also the drag object, the press is kept, so a release over it can
    // still click. Otherwise the press ends here once, and later moves find pointerPress already
    // empty.
    if (data.pointerPress.get() != data.pointerDrag.get()) {
        if (GameObject* p = data.pointerPress.get())
            events::execute<PointerUpHandler>(p, [&](PointerUpHandler& h) { h.onPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    if (GameObject* d = data.pointerDrag.get())
        events::execute<DragHandler>(d, [&](DragHandler& h) { h.onDrag(data); });
}

// Ends each open press as a release at its last raycast: pointer-up, drop, end-drag and exits
// still go out, but no click.
void EventSystem::releaseAll() {
    // The ids are copied because handlers may change pointers_ during the loop; each one is looked
    // up again before use.
    std::vector<int> ids;
    for (auto& [id, _] : pointers_)
        ids.push_back(id);
    for (int id : ids) {
        auto it = pointers_.find(id);
        if (it == pointers_.end()) continue;
        PointerEventData& data = it->second;
        data.eligibleForClick = false; // a cancelled press is no click
        processPress(data, false, true);
        pointers_.erase(id);
    }
}

} // namespace engine

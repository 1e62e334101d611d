#pragma once
// Interfaces a component implements to receive pointer events from the event system. Events go
// to the first object, from the one under the pointer upwards, that has an active and enabled
// component implementing the interface.

#include "engine/core/ui/PointerEventData.h"

namespace engine {

struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& event) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& event) = 0;
};
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& event) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& event) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& event) = 0;
};
struct InitializePotentialDragHandler {
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& event) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& event) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& event) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& event) = 0;
};
struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void onDrop(PointerEventData& event) = 0;
};

namespace events {

// The object, from `from` upwards, with a live component implementing H; nullptr if none.
template <class H> GameObject* handlerFor(GameObject* from) {
    for (GameObject* o = from; o != nullptr; o = o->parent()) {
        for (auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) != nullptr && c->isActiveAndEnabled()) return o;
    }
    return nullptr;
}

// Calls f on every live component of the object implementing H; true when there was one.
// Components removed by an earlier call are skipped.
template <class H, class F> bool execute(GameObject* target, F&& f) {
    if (target == nullptr) return false;
    std::vector<Handle<Component>> list;
    for (auto& c : target->components())
        if (dynamic_cast<H*>(c.get()) != nullptr) list.emplace_back(c.get());
    bool any = false;
    for (auto& h : list) {
        Component* c = h.get();
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        f(*dynamic_cast<H*>(c));
        any = true;
    }
    return any;
}

// Delivers to the handler found upwards from `from`; returns the object that took it.
template <class H, class F> GameObject* executeHierarchy(GameObject* from, F&& f) {
    GameObject* target = handlerFor<H>(from);
    if (target != nullptr) execute<H>(target, f);
    return target;
}

} // namespace events
} // namespace engine

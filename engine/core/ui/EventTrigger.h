#pragma once
// Pointer events as callbacks, for objects that need no component of their own. Like any
// drag receiver it takes drags for itself, so one inside a scroll view stops the scrolling.

#include "engine/core/Component.h"
#include "engine/core/ui/EventHandlers.h"
#include "engine/core/ui/UIEvent.h"

namespace engine {

class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    UIEvent<PointerEventData&> pointerEnter, pointerExit, pointerDown, pointerUp, pointerClick, beginDrag,
        drag, endDrag;

    void onPointerEnter(PointerEventData& e) override { pointerEnter.invoke(e); }
    void onPointerExit(PointerEventData& e) override { pointerExit.invoke(e); }
    void onPointerDown(PointerEventData& e) override { pointerDown.invoke(e); }
    void onPointerUp(PointerEventData& e) override { pointerUp.invoke(e); }
    void onPointerClick(PointerEventData& e) override { pointerClick.invoke(e); }
    void onBeginDrag(PointerEventData& e) override { beginDrag.invoke(e); }
    void onDrag(PointerEventData& e) override { drag.invoke(e); }
    void onEndDrag(PointerEventData& e) override { endDrag.invoke(e); }
};

} // namespace engine

#pragma once
// A button: a click on it (pointer down and up on it without a drag in between) invokes
// onClick while it is active and interactable.

#include "engine/core/ui/Selectable.h"
#include "engine/core/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    UIEvent<>& onClick() { return onClick_; }
    void onPointerClick(PointerEventData& event) override;

private:
    UIEvent<> onClick_;
};

} // namespace engine

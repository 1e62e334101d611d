#pragma once
// Makes the button on its object ignore presses that follow the last accepted one too quickly.
// At start it takes over the button's click event with the listeners the scene wired, and passes
// a press on to them only when enough time has gone by.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ui/UIEvent.h"

namespace engine {
class Button;
}

class ButtonDebouncer : public engine::Component {
public:
    float debounceTime = 0.5f;
    // Seconds since the scene was loaded at the last press passed on.
    float lastClickedTime = 0;
    engine::Handle<engine::Button> theButton;
    engine::UIEvent<> theButtonEvent;

    void start() override;
    void buttonWasPressed();
};

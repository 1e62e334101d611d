#pragma once
// A named spot on a button that the tutorial pointer can be sent to. The pointer learns of a
// press through the anchor: `listenForButtonTap` hooks the anchor into the button's press event.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

#include <functional>
#include <string>

namespace engine {
class Button;
}

class TargetAnchor : public engine::Component {
public:
    using Action = std::function<void()>;

    std::string anchorID;            // matched without regard to case
    engine::Vector3 offset{0, 0, 0}; // added to the anchor's position
    engine::Handle<engine::Button> myButton;
    Action actionCallback;

    // Keeps the action; with a known button, replaces the listeners code added to its press
    // (those set up in the scene stay) by this anchor's.
    void listenForButtonTap(Action tapAction);
    void anchorWasPressed();
    void unlisten();
    void enableButtonInteraction(bool enabled);

    engine::Vector3 targetPosition() const;
};

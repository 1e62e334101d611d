/*
 * Passes a button's press on to one stored action, which a new listener replaces and unlisten
 * clears.
 */
#include "ui/tooltips/TargetAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"

void TargetAnchor::listenForButtonTap(Action tapAction) {
    actionCallback = std::move(tapAction);
    engine::Button* button = myButton.get();
    if (button == nullptr) return;
    // Clearing first keeps repeated calls from piling up listeners, so one press runs the action
    // once.
    button->onClick().removeAllListeners();
    engine::Handle<TargetAnchor> self(this);
    button->onClick().addListener([self] {
        if (TargetAnchor* anchor = self.get()) anchor->anchorWasPressed();
    });
}

void TargetAnchor::anchorWasPressed() {
    // A copy: the action may well unlisten this anchor.
    if (Action action = actionCallback) action();
}

// The button's listener stays in place; a press then finds no action and does nothing.
void TargetAnchor::unlisten() {
    actionCallback = nullptr;
}

void TargetAnchor::enableButtonInteraction(bool enabled) {
    // A button found here is kept, so a later listenForButtonTap can hook into it.
    if (myButton.isNone()) myButton = getComponent<engine::Button>();
    if (engine::Button* button = myButton.get()) button->setInteractable(enabled);
}

// The offset is added as it stands, not turned or scaled with the anchor.
engine::Vector3 TargetAnchor::targetPosition() const {
    const engine::Vector3 p = transform()->position();
    return {p.x + offset.x, p.y + offset.y, p.z + offset.z};
}

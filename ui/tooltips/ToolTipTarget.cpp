#include "ui/tooltips/ToolTipTarget.h"

#include "ui/notifier/PopupNotifierController.h"

void ToolTipTarget::setUpTheTip(std::string_view toolTipId, ToolTipDirection ttDir) {
    toolTipID = std::string(toolTipId);
    toolTipDirection = ttDir;
    // Set up twice, a press would pop and at once dismiss the tip.
    if (submitListener_ != 0) onClick().removeListener(submitListener_);
    engine::Handle<ToolTipTarget> self(this);
    submitListener_ = onClick().addListener([self] {
        if (ToolTipTarget* target = self.get()) target->OnSubmit();
    });
    OnSubmit();
}

void ToolTipTarget::OnSubmit() {
    PopupNotifierController::popToolTipAtSource(gameObject(), toolTipID, toolTipDirection, nullptr);
}

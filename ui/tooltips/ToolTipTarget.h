#pragma once
// A button that pops a localised tooltip at itself: once when set up, then at every press (a
// press while the tip shows dismisses it, so presses toggle the tip).

#include "engine/core/ui/Button.h"
#include "ui/tooltips/ToolTipDirection.h"

#include <string>
#include <string_view>

class ToolTipTarget : public engine::Button {
public:
    std::string toolTipID; // a localisation key
    ToolTipDirection toolTipDirection = ToolTipDirection::leftAndUp;

    void setUpTheTip(std::string_view toolTipId, ToolTipDirection ttDir);

private:
    void OnSubmit();
    int submitListener_ = 0;
};

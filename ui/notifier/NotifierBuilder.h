#pragma once
// Scene data of the popup notifier: the panel "PopupNotifier" (a strip at the top of the screen
// with an icon, a title sign and a speech bubble; a tap takes the note away) and the controller.

#include "engine/core/Color.h"
#include "ui/tooltips/ToolTipBuilder.h"

#include <string>

namespace engine {
class GameObject;
}
class PanelMover;
class PopupNotifierController;

namespace notifierbuilder {

struct NotifierLook {
    float height = 300;
    engine::Color backdrop{0.1f, 0.12f, 0.2f, 0.92f};
    engine::Color textColor{1, 1, 1, 1};
    int titleFontSize = 44;
    int bodyFontSize = 36;
};

// The panel, under a panel helper's object (`panels`), so the menu controller finds it by name.
PanelMover* makePopupNotifierPanel(engine::GameObject* panels, NotifierLook look = {});

// The controller on its own object under `parent`, making its bubbles from `toolTipTemplate`.
PopupNotifierController*
makePopupNotifierController(engine::GameObject* parent,
                            std::string toolTipTemplate = std::string(tooltipbuilder::toolTipTemplateName));

} // namespace notifierbuilder

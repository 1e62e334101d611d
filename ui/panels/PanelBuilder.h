#pragma once
// Builders for scene data of the UI: the menu root (canvas, menu controller, panel helper) and
// panels laid out the way the screens expect them (a full-size rectangle with a mover, an
// opacity group, an optional backdrop and a title line).

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "ui/panels/PanelProxy.h"
#include "ui/panels/PanelTransitionType.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class MenuController;
class PanelHelper;
class PanelMover;

struct PanelLook {
    std::string name{};
    std::string title{};                     // empty: no title line
    std::optional<engine::Color> backdrop{}; // a full-size image on the panel's own object
    PanelTransitionType moveIn = PanelTransitionType::fromBottom;
    PanelTransitionType moveOut = PanelTransitionType::fromBottom;
    float easeIn = 0.35f;
    float easeOut = 0.35f;
    std::string moveInSound{};
    std::string moveOutSound{};
};

struct MenuRoot {
    engine::GameObject* canvas = nullptr;
    MenuController* menu = nullptr;
    PanelHelper* helper = nullptr;
};

namespace panelbuilder {

// A root canvas scaled to the reference resolution, holding the scene's menu controller and one
// panel helper on a full-size child named "Panels".
MenuRoot makeMenuRoot(const std::string& name = "UICanvas",
                      engine::Vector2 referenceResolution = {1080, 1920});

// A panel filling its parent, parked later by its helper's boot.
PanelMover* makePanel(engine::GameObject* parent, const PanelLook& look);

// The panel's title line, or none when it was built without one.
engine::Text* titleOf(const PanelMover* panel);

// A template that builds such a panel, for proxies.
PanelTemplate panelTemplate(PanelLook look);

// A placeholder named like the panel it will build in its place.
PanelProxy* makePanelProxy(engine::GameObject* parent, PanelTemplate panelTemplate);

} // namespace panelbuilder

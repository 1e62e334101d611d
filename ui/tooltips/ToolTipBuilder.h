#pragma once
// Scene data of the tooltips and the tutorial pointer: the bubble template (seven layouts, each
// a tappable backdrop with a text and, when the game supplies one, a timeline animator), the
// pointer (a follower carrying a finger with an up and a down pose) and anchors on buttons.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "ui/tooltips/ToolTipDirection.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Component;
class GameObject;
} // namespace engine
class FingerPointer;
class TargetAnchor;

namespace tooltipbuilder {

inline constexpr std::string_view toolTipTemplateName = "ToolTipBubble";

// Adds the timeline animator that plays a layout in and out (on the layout's object or below it)
// and gives it, or none to leave the layout without animation.
using AnimatorMaker =
    std::function<engine::Component*(engine::GameObject* layout, ToolTipDirection direction)>;

struct BubbleLook {
    engine::Vector2 size{520, 180};
    engine::Color backdrop{1, 1, 1, 0.95f};
    engine::Color textColor{0.12f, 0.12f, 0.16f, 1};
    int fontSize = 40;
};

// Registers the engine template `name` that builds one bubble.
void registerToolTipTemplate(AnimatorMaker makeAnimator = nullptr, BubbleLook look = {},
                             std::string name = std::string(toolTipTemplateName));

// The pointer under `parent` (the UI canvas), waiting at `parkingSpace` (world position). Its
// poses are plain images unless pictures are given.
struct FingerLook {
    engine::Vector2 size{120, 160};
    engine::Color upColor{1, 0.85f, 0.7f, 1};
    engine::Color downColor{0.95f, 0.7f, 0.55f, 1};
    std::string upPicturePath{};
    std::string downPicturePath{};
};
FingerPointer* makeFingerPointer(engine::GameObject* parent, engine::Vector3 parkingSpace,
                                 FingerLook look = {});

// An anchor on a button's object; the button there becomes the anchor's `myButton`.
TargetAnchor* addTargetAnchor(engine::GameObject* buttonObject, std::string anchorID,
                              engine::Vector3 offset = {0, 0, 0});

} // namespace tooltipbuilder

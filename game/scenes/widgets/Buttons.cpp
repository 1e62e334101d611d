/*
 * Builds wide labelled buttons and round icon buttons on one shared base. buttonBase makes the
 * object, its face, click action, sound and a "Content" holder, and links them to a ButtonFace for
 * the pressed look. The public functions first settle the size, then call it and put the icon or
 * label into the holder, so whatever they add there sinks with the face.
 */
#include "game/scenes/widgets/Buttons.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "fx/audio/SoundOnClickButton.h"
#include "game/scenes/widgets/ButtonFace.h"
#include "game/scenes/widgets/Palette.h"
#include "game/scenes/widgets/Texts.h"

#include <algorithm>

using engine::GameObject;

namespace widgets {

namespace {

// The result becomes part of a picture name, so it must match the art. Green leaves the switch and
// shares the final return, which also catches a value outside the enum.
const char* colourName(ButtonColour colour) {
    switch (colour) {
    case ButtonColour::Gold:
        return "gold";
    case ButtonColour::Blue:
        return "blue";
    case ButtonColour::Red:
        return "red";
    case ButtonColour::Purple:
        return "purple";
    case ButtonColour::Green:
        break;
    }
    return "green";
}

engine::Color labelColourOn(ButtonColour colour) {
    return colour == ButtonColour::Gold ? palette::textDark : palette::textLight;
}

// Without an action no listener is added, so the button still sinks and sounds but does nothing
// more. An action made by call() holds a raw pointer, which is why its target is registered along
// with it.
void wire(engine::Button* button, const Click& onClick) {
    if (!onClick.action) return;
    if (onClick.target)
        button->onClick().addPersistentListener(onClick.target, onClick.name, onClick.action);
    else
        button->onClick().addListener(onClick.action);
}

// The face, its pressed look and the sinking content holder shared by both button kinds.
ButtonParts buttonBase(GameObject* parent, std::string name, ButtonColour colour, bool round,
                       const Place& where, const Click& onClick) {
    ButtonParts parts;
    parts.object = box(parent, std::move(name), where);
    // A round blue button gives "ui/button_round_blue", and its pressed twin adds "_pressed" to
    // that.
    const std::string base = std::string(round ? "ui/button_round_" : "ui/button_") + colourName(colour);
    parts.face = parts.object->addComponent<engine::Image>();
    parts.face->picture = art(base);
    if (round) {
        parts.face->preserveAspect = true;
    } else {
        parts.face->setSliced({36, 36, 36, 44});
        parts.face->sliceScale = kUnitsPerPixel;
    }
    parts.button = parts.object->addComponent<engine::Button>();
    parts.button->targetGraphic = parts.face;
    // The face swap is the feedback; the tint only greys a disabled button.
    parts.button->colors.pressedColor = engine::Color::white;
    parts.button->colors.highlightedColor = engine::Color::white;
    parts.button->colors.selectedColor = engine::Color::white;
    wire(parts.button, onClick);
    auto* sound = parts.object->addComponent<SoundOnClickButton>();
    sound->soundKey = "UI_Button_Press";
    sound->myButton = parts.button;

    // The content rides the face: 4 px above the rectangle's centre (the lip is below the face).
    GameObject* content = box(parts.object, "Content", Place::fill());
    content->getComponent<engine::RectTransform>()->setAnchoredPosition({0, 4 * kUnitsPerPixel});
    auto* face = parts.object->addComponent<ButtonFace>();
    face->button = parts.button;
    face->face = parts.face;
    face->content = content->getComponent<engine::RectTransform>();
    face->normalPicture = parts.face->picture;
    face->pressedPicture = art(base + "_pressed");
    // The same distance the content was raised above, so a pressed label lands at the rectangle's
    // centre.
    face->sink = 4 * kUnitsPerPixel;
    return parts;
}

} // namespace

ButtonParts button(GameObject* parent, std::string name, std::string_view labelKey, ButtonColour colour,
                   const Place& where, Click onClick, std::string_view iconId) {
    Place sized = where;
    // The size is a height only when both vertical anchors meet, so a stretched place is left
    // alone. A height of 120 becomes 200, while 240 stays.
    if (sized.anchorMin.y == sized.anchorMax.y && sized.size.y < kButtonHeight) sized.size.y = kButtonHeight;
    ButtonParts parts = buttonBase(parent, std::move(name), colour, false, sized, onClick);
    GameObject* content = parts.object->findChild("Content");
    const float iconRoom = iconId.empty() ? 0 : kIconSize + 12;
    if (!iconId.empty()) {
        parts.icon =
            picture(content, "Icon", iconId, Place::corner({0, 0.5f}, {44, 0}, {kIconSize, kIconSize}));
        // The position is set again after the pivot, so that 44 measures to the icon's left edge.
        parts.icon->rectTransform()->setPivot({0, 0.5f});
        parts.icon->rectTransform()->setAnchoredPosition({44, 0});
    }
    Place label = Place::fill();
    // With an icon, iconRoom is 108: the label is 196 narrower than the button and moves 54 right.
    // That leaves 152 on the left, which is 44, the 96 icon and a gap of 12, and 44 on the right.
    // Without one, both sides keep 44.
    label.size = {-(88 + iconRoom), -40};
    label.position = {iconRoom / 2, 0};
    parts.label = titleText(content, "Label", labelKey, label, kButtonLabelSize, labelColourOn(colour));
    parts.label->raycastTarget = false;
    return parts;
}

ButtonParts iconButton(GameObject* parent, std::string name, std::string_view iconId, ButtonColour colour,
                       const Place& where, Click onClick) {
    Place sized = where;
    // One missing side replaces both, so a half-given size is not kept.
    if (sized.size.x <= 0 || sized.size.y <= 0) sized.size = {kIconButtonWidth, kButtonHeight};
    ButtonParts parts = buttonBase(parent, std::move(name), colour, true, sized, onClick);
    GameObject* content = parts.object->findChild("Content");
    // The shorter side decides, so the icon fits either way: 118 by 124 gives about 66.
    const float side = std::min(sized.size.x, sized.size.y) * 0.56f;
    parts.icon = picture(content, "Icon", iconId, Place::at({0, 0}, {side, side}));
    return parts;
}

} // namespace widgets

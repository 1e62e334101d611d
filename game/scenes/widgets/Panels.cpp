/*
 * Gives UI objects their backgrounds. A style is turned into a picture id with its slice borders,
 * and the resulting image goes onto an object that exists already or onto a new box under a
 * parent. The dim is a plain coloured image stretched over its whole parent. Callers get the image
 * or the object back to adjust further.
 */
#include "game/scenes/widgets/Panels.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "game/scenes/widgets/Palette.h"

using engine::GameObject;

namespace widgets {

namespace {

struct SliceStyle {
    const char* picture;
    engine::SliceBorder border; // left, top, right, bottom in picture pixels
};

SliceStyle sliceOf(PanelStyle style) {
    switch (style) {
    case PanelStyle::Card:
        return {"ui/panel_card", {30, 30, 30, 36}};
    case PanelStyle::Dark:
        return {"ui/panel_dark", {30, 30, 30, 30}};
    case PanelStyle::Header:
        return {"ui/panel_header", {72, 40, 72, 48}};
    case PanelStyle::Main:
        break;
    }
    // Main leaves the switch and lands here, as would a value outside the enum, so callers need no
    // check for a missing picture.
    return {"ui/panel_main", {36, 36, 36, 44}};
}

} // namespace

engine::Image* panelBackground(GameObject* object, PanelStyle style) {
    const SliceStyle slice = sliceOf(style);
    auto* image = object->addComponent<engine::Image>();
    image->picture = art(slice.picture);
    image->setSliced(slice.border);
    image->sliceScale = kUnitsPerPixel;
    return image;
}

GameObject* panel(GameObject* parent, std::string name, const Place& where, PanelStyle style) {
    GameObject* object = box(parent, std::move(name), where);
    panelBackground(object, style);
    return object;
}

engine::Image* modalDim(GameObject* parent) {
    GameObject* object = box(parent, "Dim", Place::fill());
    auto* image = object->addComponent<engine::Image>();
    image->setColor(palette::dim);
    return image;
}

} // namespace widgets

#include "game/scenes/wardrobe/WardrobePieces.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Widgets.h"
#include "ui/close/CloseButton.h"
#include "ui/panels/PanelMover.h"

using engine::GameObject;
using widgets::Place;

namespace wardrobepieces {

LevelBar levelBar(GameObject* parent, std::string name, engine::Vector2 position, engine::Vector2 size,
                  int textSize) {
    LevelBar bar;
    bar.object = widgets::box(parent, std::move(name), Place::at(position, size));
    auto* frame = bar.object->addComponent<engine::Image>();
    frame->picture = widgets::art("ui/bar_frame");
    frame->setSliced({22, 0, 22, 0});
    frame->sliceScale = widgets::kUnitsPerPixel;
    frame->raycastTarget = false;
    GameObject* area = widgets::box(bar.object, "FillArea", Place::fill(8));
    GameObject* fill = widgets::box(area, "Fill", Place::fill());
    auto* gold = fill->addComponent<engine::Image>();
    gold->picture = widgets::art("ui/bar_fill_gold");
    gold->setSliced({14, 0, 14, 0});
    gold->sliceScale = widgets::kUnitsPerPixel * 0.75f;
    gold->raycastTarget = false;
    bar.slider = bar.object->addComponent<engine::Slider>();
    bar.slider->fillRect = fill->getComponent<engine::RectTransform>();
    // A gauge, not a control: nothing of it takes a touch, so the player cannot drag it.
    bar.level = widgets::numberText(
        bar.object, "Level",
        Place::corner({1, 0.5f}, {-(textSize * 3.2f + 16), 0}, {textSize * 3.2f, size.y + 40}), textSize,
        palette::textDark, engine::TextAnchor::MiddleLeft);
    bar.level->setText("+1");
    return bar;
}

Screen titledScreen(const MenuRoot& root, std::string name, std::string_view titleKey) {
    widgets::TitledPanel panel = widgets::titledPanel(root, std::move(name), titleKey, {1010, 1840});
    // The shared close button takes the card's own place: it is the one these screens hide while
    // a prize is dispensed, and it returns to the screen that opened them.
    engine::destroyImmediate(panel.close.object);
    panel.mover->gameObject()->addComponent<CloseButtonPanelControl>();
    return {panel.mover, panel.card, panel.body};
}

} // namespace wardrobepieces

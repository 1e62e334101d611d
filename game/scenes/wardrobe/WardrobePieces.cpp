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
    const widgets::BarParts parts = widgets::progressBar(parent, std::move(name), Place::at(position, size));
    bar.object = parts.object;
    bar.slider = bar.object->addComponent<engine::Slider>();
    bar.slider->fillRect = parts.fill;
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

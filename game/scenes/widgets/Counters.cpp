/*
 * Builds the icon and number pills and the gold progress bar out of panels, pictures and texts.
 * coinCounter is an iconCounter with a CoinCount attached to its number, while other counters and
 * the bar are returned for the caller to drive.
 */
#include "game/scenes/widgets/Counters.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Palette.h"
#include "game/scenes/widgets/Texts.h"
#include "progression/awards/AwardPanels.h"

using engine::GameObject;

namespace widgets {

CounterParts iconCounter(GameObject* parent, std::string name, std::string_view iconId, const Place& where,
                         PanelStyle style) {
    CounterParts parts;
    parts.object = panel(parent, std::move(name), where, style);
    parts.object->getComponent<engine::Image>()->raycastTarget = false;
    // A place without a positive height, such as a stretched one, is treated as 110 tall when
    // sizing the icon and the digits.
    const float height = where.size.y > 0 ? where.size.y : 110;
    const float side = height * 0.92f;
    parts.icon = picture(parts.object, "Icon", iconId, Place::corner({0, 0.5f}, {8, 0}, {side, side}));
    parts.icon->rectTransform()->setPivot({0, 0.5f});
    parts.icon->rectTransform()->setAnchoredPosition({8, 0});
    Place number = Place::fill();
    number.anchorMin = {0, 0};
    number.anchorMax = {1, 1};
    // The width and shift together leave side + 24 on the left, which clears the icon by 16, and
    // 16 on the right. At a height of 110 the icon is 101.2 wide and the number starts at 125.2.
    number.size = {-(side + 40), 0};
    number.position = {(side + 8) / 2, 0};
    const engine::Color colour = style == PanelStyle::Dark ? palette::textLight : palette::textDark;
    parts.number = numberText(parts.object, "Number", number, static_cast<int>(height * 0.5f), colour);
    parts.number->raycastTarget = false;
    return parts;
}

CounterParts coinCounter(GameObject* parent, const Place& where, PanelStyle style) {
    CounterParts parts = iconCounter(parent, "CoinCounter", "icons/icon_coin", where, style);
    parts.number->setText("0");
    parts.object->addComponent<CoinCount>()->coinCountText = parts.number;
    return parts;
}

BarParts progressBar(GameObject* parent, std::string name, const Place& where) {
    BarParts parts;
    parts.object = box(parent, std::move(name), where);
    auto* track = parts.object->addComponent<engine::Image>();
    track->picture = art("ui/bar_track");
    track->setSliced({22, 0, 22, 0});
    track->sliceScale = kUnitsPerPixel;
    track->raycastTarget = false;
    // The inset belongs to this area, so the fill's anchors run from 0 to 1 inside the groove and
    // not over its rim.
    GameObject* area = box(parts.object, "FillArea", Place::fill(8));
    GameObject* fill = box(area, "Fill", Place::fill());
    auto* gold = fill->addComponent<engine::Image>();
    gold->picture = art("ui/bar_fill_gold");
    gold->setSliced({14, 0, 14, 0});
    gold->sliceScale = kUnitsPerPixel * 0.75f;
    gold->raycastTarget = false;
    parts.fill = fill->getComponent<engine::RectTransform>();
    return parts;
}

} // namespace widgets

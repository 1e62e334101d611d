// The target progression bar: a strip of markers that fill as the player's hits add up, the hero
// marching along it, and the hits still needed for the next potion.
#include "game/scenes/retention/RetentionScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Widgets.h"
#include "progression/targets/TargetProgressionDisplay.h"

using engine::GameObject;
using widgets::Place;

namespace {
constexpr int kMarkers = 10;
}

void buildTargetProgressionBar(GameObject* parent) {
    GameObject* holder = widgets::box(parent, "TargetProgression", Place::fill());
    auto* display = holder->addComponent<TargetProgressionDisplay>();
    display->ProgressionMarkerEmpty = widgets::art("icons/icon_star_empty");
    display->ProgressionMarkerFull = widgets::art("icons/icon_star");
    display->CharacterOffset = 40;

    widgets::titleText(holder, "Title", "target_progression_hint", Place::corner({0, 1}, {0, 0}, {560, 60}),
                       widgets::kBodySize)
        ->alignment = engine::TextAnchor::MiddleLeft;
    widgets::CounterParts count =
        widgets::iconCounter(holder, "Count", "icons/icon_sword", Place::corner({1, 1}, {0, 0}, {200, 70}));
    display->TargetCountText = count.number;

    GameObject* strip =
        widgets::panel(holder, "Markers", Place::bottom(0, {0, 90}), widgets::PanelStyle::Dark);
    auto* stripRect = strip->getComponent<engine::RectTransform>();
    stripRect->setAnchors({0, 0}, {1, 0});
    stripRect->setSizeDelta({-120, 90});
    stripRect->setAnchoredPosition({-40, 45});
    display->ProgressionMarkersParent = stripRect;
    GameObject* row = widgets::row(strip, "Row", Place::fill(10), 4);
    for (int i = 0; i < kMarkers; ++i) {
        GameObject* slot = widgets::box(row, "Marker" + std::to_string(i), Place::inLayout({60, 60}));
        display->ProgressionMarkers.emplace_back(
            widgets::picture(slot, "Icon", "icons/icon_star_empty", Place::fill()));
    }
    // The potion waiting at the end of the bar.
    widgets::picture(holder, "Prize", "potions/potion_strength", Place::corner({1, 0}, {0, 0}, {90, 104}));

    GameObject* hero = widgets::box(strip, "Character", Place::at({0, 60}, {60, 60}));
    widgets::picture(hero, "Icon", "icons/icon_sword", Place::fill());
    display->Character = hero->getComponent<engine::RectTransform>();

    GameObject* blocker = widgets::box(holder, "RaycastBlocker", Place::fill());
    blocker->addComponent<engine::Image>()->setColor(engine::Color::clear);
    display->RaycastBlocker = blocker;
    blocker->setActive(false);
}

// The target progression bar: a dark strip whose stars light up as the player's hits add up, a
// sparkle sliding along them, the hits still needed and the potion waiting at the end.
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
// The number of stars sets both the strip's width and how many markers the display is given.
constexpr int kMarkers = 10;
constexpr float kStar = 44;
constexpr float kSpacing = 6;
// Ten stars of 44 and nine gaps of 6 come to 440 + 54 = 494. The caption uses the same width, so
// it ends where the stars do.
constexpr float kStarsWidth = kMarkers * kStar + (kMarkers - 1) * kSpacing;
} // namespace

// Only builds the parts and hands them to the TargetProgressionDisplay component; no progress is
// worked out here.
void buildTargetProgressionBar(GameObject* parent, const widgets::Place& where) {
    GameObject* strip = widgets::panel(parent, "TargetProgression", where, widgets::PanelStyle::Dark);
    // The strip is decoration and must not take taps meant for the panel around it. The caption is
    // switched off for the same reason.
    strip->getComponent<engine::Image>()->raycastTarget = false;
    auto* display = strip->addComponent<TargetProgressionDisplay>();
    display->ProgressionMarkerEmpty = widgets::art("icons/icon_star_empty");
    display->ProgressionMarkerFull = widgets::art("icons/icon_star");
    // Half a star's width, 22: the distance from a star's edge to its middle.
    display->CharacterOffset = kStar / 2;

    engine::Text* caption = widgets::bodyText(
        strip, "Caption", "target_progression_hint", Place::corner({0, 1}, {28, 10}, {kStarsWidth, 44}),
        widgets::kSmallSize - 4, palette::textLight, engine::TextAnchor::MiddleLeft);
    caption->raycastTarget = false;
    // Behind the stars, where the bar has reached.
    GameObject* sparkle = widgets::box(strip, "Character", Place::corner({0, 0}, {28, 12}, {64, 64}));
    // The sparkle's box is 64 high and starts at 12, the stars are 44 high and start at 22, so
    // both have their middle at 44 and the sparkle runs along the centre of the row.
    widgets::picture(sparkle, "Icon", "fx/sparkle", Place::fill());
    display->Character = sparkle->getComponent<engine::RectTransform>();
    GameObject* stars =
        widgets::row(strip, "Stars", Place::corner({0, 0}, {28, 22}, {kStarsWidth, kStar}), kSpacing);
    // Markers are appended in the order they are laid out, so index 0 is the first star of the
    // row. All begin with the empty picture.
    for (int i = 0; i < kMarkers; ++i)
        display->ProgressionMarkers.emplace_back(widgets::picture(
            stars, "Star" + std::to_string(i), "icons/icon_star_empty", Place::inLayout({kStar, kStar})));
    display->ProgressionMarkersParent = stars->getComponent<engine::RectTransform>();

    // The hits still needed, then the potion they earn.
    widgets::picture(strip, "Sword", "icons/icon_sword", Place::corner({1, 0}, {210, 35}, {60, 60}));
    // The number is created without a value; the display holds the text object for it.
    display->TargetCountText =
        widgets::numberText(strip, "Count", Place::corner({1, 0}, {96, 29}, {110, 72}), widgets::kNumberSize,
                            palette::gold, engine::TextAnchor::MiddleCenter);
    widgets::picture(strip, "Prize", "potions/potion_strength", Place::corner({1, 0}, {14, 19}, {80, 92}));

    // Fills the strip and is added last, so it lies over everything else in it. It is fully clear
    // and starts inactive, and the display keeps the reference to it.
    GameObject* blocker = widgets::box(strip, "RaycastBlocker", Place::fill());
    blocker->addComponent<engine::Image>()->setColor(engine::Color::clear);
    display->RaycastBlocker = blocker;
    blocker->setActive(false);
}

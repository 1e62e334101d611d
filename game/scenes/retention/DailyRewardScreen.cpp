// The daily gift ("DailyRewardPanel"): the chest, a row of days with the coins each pays (the last
// day taken, today, the next two), and the collect button that turns into "come back tomorrow".
#include "game/scenes/retention/RetentionScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Widgets.h"
#include "progression/daily/DailyRewardPanel.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"

using engine::GameObject;
using widgets::Place;

namespace {

// Slot 0 is the last day taken, 1 is today, and 2 and 3 are the days to come; daySlot picks the
// looks by these indices.
constexpr int kSlots = 4;
constexpr float kSlotWidth = 204;
// Narrower than its slot by 12, which leaves 6 on either side of the marker.
constexpr float kMarkerWidth = 192;
constexpr float kMarkerHeight = 224;

// One day: its name above, the marker with the day's coins on its face.
GameObject* daySlot(GameObject* row, DailyRewardPanel& panel, int index) {
    // Of the height of 310, the label takes 70 at the top and the marker 224 at the bottom, with
    // 16 left between them.
    GameObject* slot = widgets::box(row, "Day" + std::to_string(index), Place::inLayout({kSlotWidth, 310}));
    const bool today = index == 1;
    const char* look = index == 0 ? "daily/day_marker_done"
                       : today    ? "daily/day_marker_today"
                                  : "daily/day_marker";
    engine::Image* marker =
        widgets::picture(slot, "Marker", look, Place::bottom(0, {kMarkerWidth, kMarkerHeight}));
    if (today) {
        // Only slot 1 fills these three. The panel holds the marker with both of its pictures, so
        // today can change from waiting to done without being built again.
        panel.todayMarker = marker;
        panel.todayPicture = widgets::art("daily/day_marker_today");
        panel.donePicture = widgets::art("daily/day_marker_done");
    }
    // Appended, not set by index: entry i belongs to day i only because the slots are made in
    // order and each adds exactly one label here and one amount below.
    panel.dayTexts.emplace_back(widgets::titleText(slot, "Label", {}, Place::top(0, {kSlotWidth, 70}),
                                                   widgets::kBodySize,
                                                   today ? palette::textDark : palette::textSecondary));
    // A child of the marker, so the coin and the amount stay on its face wherever the layout puts
    // the slot.
    GameObject* face = widgets::box(marker->gameObject(), "Face", Place::at({0, -14}, {kMarkerWidth, 120}));
    widgets::picture(face, "Coin", "icons/icon_coin", Place::top(0, {60, 60}));
    panel.dayCoinAmountTexts.emplace_back(
        widgets::numberText(face, "Coins", Place::bottom(0, {kMarkerWidth - 20, 58}), widgets::kBodySize));
    return slot;
}

} // namespace

void buildDailyRewardScreen(const MenuRoot& root) {
    widgets::TitledPanel screen =
        widgets::titledPanel(root, DailyRewardPanel::panelName, "daily_reward_title", {960, 1340},
                             {nullptr, "", [] { MenuController::returnToCallingPanel(); }});
    auto* panel = screen.mover->gameObject()->addComponent<DailyRewardPanel>();
    addCollectingBotTask(screen.mover->gameObject(), 20);

    widgets::bodyText(screen.body, "Explain", "daily_reward_explain", Place::top(0, {820, 120}),
                      widgets::kBodySize, palette::textSecondary);
    // The closed and the open chest share one place and one size, so only one should be on at a
    // time. The panel holds both objects and can switch between them.
    panel->chestClosed =
        widgets::picture(screen.body, "ChestClosed", "daily/chest_closed", Place::top(130, {400, 360}))
            ->gameObject();
    panel->chestOpen =
        widgets::picture(screen.body, "ChestOpen", "daily/chest_open", Place::top(130, {400, 360}))
            ->gameObject();

    // Four slots and three gaps: 4 * 204 + 3 * 12 = 852. The 3 is one less than kSlots and has to
    // follow it if the number of days changes.
    GameObject* row =
        widgets::row(screen.body, "Days", Place::top(510, {kSlots * kSlotWidth + 3 * 12, 310}), 12);
    // Must run upward from 0, since the order of these calls is also the order of the panel's
    // label and amount lists.
    for (int i = 0; i < kSlots; ++i) {
        GameObject* slot = daySlot(row, *panel, i);
        // The panel's day1 is slot 0, the day already taken, and not today's slot.
        if (i == 0) panel->day1 = slot;
    }

    widgets::ButtonParts collect =
        widgets::button(screen.body, "CollectButton", "daily_reward_collect", widgets::ButtonColour::Green,
                        Place::bottom(10, {560, widgets::kButtonHeight}),
                        widgets::call(panel, &DailyRewardPanel::collectButtonPressed, "collectButtonPressed"),
                        "icons/icon_coin");
    panel->collectButton = collect.object;

    // A plain card and not a button, although the panel keeps it as collectedButton. It stands at
    // the bottom where the collect button is, so one has to be off while the other is on.
    GameObject* collected =
        widgets::panel(screen.body, "Collected", Place::bottom(20, {700, 170}), widgets::PanelStyle::Card);
    collected->getComponent<engine::Image>()->raycastTarget = false;
    // The check ends at 48 + 100 = 148, and the label starts 20 further on, at 168.
    widgets::picture(collected, "Check", "icons/icon_check", Place::corner({0, 0.5f}, {48, 0}, {100, 100}));
    engine::Text* later =
        widgets::titleText(collected, "Label", "daily_reward_collected",
                           Place::corner({0, 0.5f}, {168, 0}, {500, 90}), widgets::kHeadingSize - 8);
    later->alignment = engine::TextAnchor::MiddleLeft;
    panel->collectedButton = collected;
    // Hidden at first, so a newly built screen offers the collect button.
    collected->setActive(false);
}

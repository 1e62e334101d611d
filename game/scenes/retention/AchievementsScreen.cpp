// The achievements ("AchievementPanel"): a scrolling list of the achievements in progress, each a
// card with its medal, title, level, goal, reward and progress bar, and a collect button once the
// goal is reached; the platform's own achievements screen below.
#include "game/scenes/retention/RetentionScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Widgets.h"
#include "gameplay/session/SpecialAbilityType.h"
#include "progression/achievements/AchievementFrame.h"
#include "progression/achievements/AchievementNativeUIButton.h"
#include "progression/achievements/AchievementPanel.h"
#include "progression/screens/OptionsPanel.h"
#include "services/leaderboards/LeaderboardButton.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"
#include "ui/text/LocalizedUIDynamicText.h"

using engine::GameObject;
using widgets::Place;

namespace {

constexpr float kFrameHeight = 400;
constexpr float kMedal = 170;
// The medal starts at 28 and is 170 wide, so it ends at 198 and leaves 22 before the text column.
// A larger medal means moving this too.
constexpr float kTextLeft = 220;

// Gives back the text it was handed, so a label can be built, aligned and stored in one
// expression. The pointer is used unchecked and must not be null.
engine::Text* leftText(engine::Text* text) {
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    return text;
}

// Takes all it needs from the list it is given and keeps nothing between calls, because the panel
// gets this function as well and can call it for further frames. Whatever a frame needs has to be
// wired up here, or only the first one would have it.
AchievementFrame* makeFrame(GameObject* list) {
    GameObject* card = widgets::panel(list, "AchievementFrame", Place::inLayout({0, kFrameHeight}),
                                      widgets::PanelStyle::Card);
    card->getComponent<engine::Image>()->raycastTarget = false;
    auto* frame = card->addComponent<AchievementFrame>();
    frame->background = card->getComponent<engine::Image>();
    frame->coinRewardSVG = widgets::art("icons/icon_coin");
    // Slot i takes the icon of potion i, so the frame's array follows the order of kPotions and
    // needs room for all of them.
    for (std::size_t i = 0; i < kPotions.size(); ++i)
        frame->potionRewardSVGs[i] = widgets::art(kPotions[i].icon);
    frame->lockedIconSVG = widgets::art("achievements/badge_locked");

    // The locked badge is also the first picture of the medal, so a frame that has not been filled
    // in yet looks locked, not blank.
    frame->achievementIcon = widgets::picture(card, "Medal", "achievements/badge_locked",
                                              Place::corner({0, 1}, {28, 34}, {kMedal, kMedal}));
    // Centred under the medal: both have their middle at 113 (28 + 85 and 14 + 99), and the medal
    // ends at 204, 8 above this label.
    frame->levelLabel =
        widgets::titleText(card, "Level", {}, Place::corner({0, 1}, {14, 212}, {kMedal + 28, 56}),
                           widgets::kSmallSize, palette::textSecondary);
    frame->title = leftText(widgets::titleText(
        card, "Title", {}, Place::corner({0, 1}, {kTextLeft, 30}, {420, 72}), widgets::kHeadingSize - 8));
    frame->description = leftText(widgets::bodyText(card, "Description", {},
                                                    Place::corner({0, 1}, {kTextLeft, 104}, {640, 60}),
                                                    widgets::kSmallSize + 2, palette::textSecondary));

    // The reward, top right.
    widgets::CounterParts reward =
        widgets::iconCounter(card, "Reward", "icons/icon_coin", Place::corner({1, 1}, {26, 28}, {200, 84}));
    // The frame gets the icon as well as the number, since a reward may be coins or a potion and
    // the picture has to match.
    frame->rewardIcon = reward.icon;
    frame->rewardCount = reward.number;

    // Under way: the bar and the count of the goal.
    GameObject* counts = widgets::box(card, "Counts", Place::corner({0, 0}, {kTextLeft, 44}, {640, 90}));
    // One box around the bar, the count and the total, so that a single switch hides or shows all
    // three.
    frame->countGroup = counts;
    frame->progressFill =
        widgets::progressBar(counts, "Bar", Place::corner({0, 0.5f}, {0, -26}, {330, 52})).fill;
    // Right-aligned and ending at 346 + 140 = 486, while the total after it is left-aligned from
    // 498. The two read as one phrase with 12 between them, however many digits the count has.
    frame->countLabel =
        widgets::numberText(counts, "Count", Place::corner({0, 0.5f}, {346, -36}, {140, 72}),
                            widgets::kNumberSize - 4, palette::textDark, engine::TextAnchor::MiddleRight);
    engine::Text* ofTotal =
        leftText(widgets::bodyText(counts, "OfTotal", {}, Place::corner({0, 0.5f}, {498, -36}, {170, 72}),
                                   widgets::kSmallSize, palette::textSecondary));
    // Keyed before it first wakes, so it never looks up its default key.
    ofTotal->gameObject()->setActive(false);
    // A component added to an inactive object wakes only when the object is switched on, which
    // leaves room to set the key in between. The order has to stay: off, add, key, on.
    auto* dynamic = ofTotal->gameObject()->addComponent<LocalizedUIDynamicText>();
    dynamic->key = "achievement_of_total";
    ofTotal->gameObject()->setActive(true);
    frame->ofTotalLabel = dynamic;

    // Reached: the collect button takes the counts' place.
    widgets::ButtonParts collect = widgets::button(
        card, "CollectButton", "achievement_collect", widgets::ButtonColour::Green,
        Place::corner({0, 0}, {kTextLeft, 10}, {420, widgets::kButtonHeight}),
        widgets::call(frame, &AchievementFrame::collectButtonWasPressed, "collectButtonWasPressed"),
        "icons/icon_check");
    frame->collectButton = collect.object;
    // A new frame shows the counts and hides the button. Both start 220 from the left in the lower
    // part of the card, so they would lie on top of each other if both were on.
    collect.object->setActive(false);
    return frame;
}

} // namespace

void buildAchievementsScreen(const MenuRoot& root) {
    // Closing leads to the options by name, wherever the player came from; the shop and the daily
    // gift go back to the calling panel instead.
    widgets::TitledPanel screen =
        widgets::titledPanel(root, AchievementPanel::panelName, "achievements_title", {1000, 1760},
                             {nullptr, "", [] { MenuController::showUI(OptionsPanel::panelName); }});
    auto* panel = screen.mover->gameObject()->addComponent<AchievementPanel>();
    addCollectingBotTask(screen.mover->gameObject(), 20);
    Place listPlace = Place::fill();
    // Shorter by the button height plus 40, and moved up by half of that, so the top edge stays
    // and the room comes free at the bottom for the platform row. Were the button 160 high, the
    // list would lose 200 and move up by 100. Size and position have to change together.
    listPlace.size = {0, -(widgets::kButtonHeight + 40)};
    listPlace.position = {0, (widgets::kButtonHeight + 40) / 2};
    widgets::ListParts list = widgets::scrollList(screen.body, "List", listPlace, 20);
    // This is the content that moves inside the view, as a rect transform, whereas the shop's
    // panel takes the scroll rect of the view.
    panel->scrollContainer = list.content->getComponent<engine::RectTransform>();
    panel->firstFrame = makeFrame(list.content);
    // The first frame exists from the start; for more, the panel is given the function that made
    // it.
    panel->makeFrame = makeFrame;

    // The platform's own screens: all achievements, and the leaderboard beside it.
    GameObject* platformRow =
        widgets::row(screen.body, "PlatformScreens",
                     Place::bottom(0, {600 + 24 + widgets::kIconButtonWidth, widgets::kButtonHeight}));
    // This 600, the gap of 24 and the leaderboard button's width add up to the width of the row
    // above, so a change to one of them has to be made there too.
    GameObject* holder =
        widgets::box(platformRow, "PlatformAchievements", Place::inLayout({600, widgets::kButtonHeight}));
    // The component sits on the holder and its button is a child, so switching the button off
    // would not switch the component off with it.
    auto* native = holder->addComponent<AchievementNativeUIButton>();
    widgets::ButtonParts open = widgets::button(
        holder, "Button", "achievement_platform", widgets::ButtonColour::Blue, Place::fill(),
        widgets::call(native, &AchievementNativeUIButton::OnButtonClick, "OnButtonClick"), "icons/icon_star");
    native->TheButton = open.button;
    native->ButtonIcon = open.icon;

    GameObject* boardHolder = widgets::box(
        platformRow, "Leaderboard", Place::inLayout({widgets::kIconButtonWidth, widgets::kButtonHeight}));
    auto* board = boardHolder->addComponent<LeaderboardButton>();
    widgets::ButtonParts openBoard = widgets::iconButton(
        boardHolder, "LeaderboardButton", "icons/icon_trophy", widgets::ButtonColour::Gold,
        Place::at({0, 0}, {widgets::kIconButtonWidth, widgets::kButtonHeight}),
        widgets::call(board, &LeaderboardButton::OnButtonClick, "OnButtonClick"));
    board->icon = openBoard.icon;
    // Both platforms' pictures are the same trophy, so the icon looks alike whichever of the two
    // is used.
    board->googleImage = board->appleImage = widgets::art("icons/icon_trophy");
}

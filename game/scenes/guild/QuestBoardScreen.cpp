// The quest board ("QuestPanel"), the game's hub: the guild's ribbon and the coins on top, a
// scrolling list of cards (the wilds first, then one card per board quest, each locked, cooling
// or ready), and the shop, wardrobe and options along the bottom.
#include "game/scenes/guild/GuildScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/animation/parts/SimpleAnimationScaleXY.h"
#include "fx/animation/parts/SimpleAnimationTrigger.h"
#include "fx/motion/Pulsate.h"
#include "game/scenes/fight/Curves.h"
#include "game/scenes/guild/GuildPieces.h"
#include "progression/quests/QuestDisplay.h"
#include "progression/quests/QuestPanel.h"
#include "ui/close/CloseButton.h"
#include "ui/panels/PanelMover.h"

using engine::GameObject;
using fightcurves::eased;
using fightcurves::lines;
using widgets::Place;

namespace {

// Serves both as the key the card template is registered and instantiated under and as the name of
// each card's object.
constexpr const char* kCardTemplate = "QuestDisplay";
constexpr float kCardHeight = 430;
// The pips are 64 wide with gaps of 10, so six need 6 * 64 + 5 * 10 = 434 of the row's 480 units.
// A seventh would need 508, so raising this means resizing the row.
constexpr int kMaxStagePips = 6;
// Shared by the quest cards and the shorter wilds card: the borders keep their size while the
// middle stretches to either height.
const engine::SliceBorder kCardInsets{40, 40, 40, 48};

// The text left of the card's picture column.
engine::Text* leftText(engine::Text* text) {
    text->alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

// Builds the contents of a card whose quest can be bought or played, and hands the display
// pointers to the parts that change from quest to quest. Names, levels and costs are created
// without a text key, as they depend on the quest. This group is left active, unlike the two that
// buildWaitingItems makes.
void buildReadyItems(GameObject* face, QuestDisplay* display) {
    GameObject* ready = widgets::box(face, "ReadyItems", Place::fill());
    display->ReadyItems = ready;

    // The portrait ends 44 + 270 = 314 units from the left, and the text column begins at 340.
    // Down that column the name takes 44 to 130, the level 134 to 198 and the pips 206 to 270, so
    // a taller line pushes into the next.
    GameObject* portrait = widgets::panel(ready, "Portrait", Place::corner({0, 1}, {44, 44}, {270, 270}),
                                          widgets::PanelStyle::Dark);
    portrait->getComponent<engine::Image>()->raycastTarget = false;
    display->EnemyImage = widgets::picture(portrait, "EnemyImage", "enemies/enemy_bat_1", Place::fill(18));
    // The negative insets hang the skull 14 units outside the portrait's corner.
    widgets::picture(portrait, "Boss", "icons/icon_skull", Place::corner({1, 0}, {-14, -14}, {80, 80}));

    display->EnemyName = leftText(widgets::titleText(
        ready, "EnemyName", {}, Place::corner({0, 1}, {340, 44}, {480, 86}), widgets::kHeadingSize));
    display->LevelText =
        leftText(widgets::bodyText(ready, "LevelText", {}, Place::corner({0, 1}, {340, 134}, {300, 64}),
                                   widgets::kBodySize, palette::textSecondary));
    GameObject* pips = widgets::row(ready, "Targets", Place::corner({0, 1}, {340, 206}, {480, 64}), 10,
                                    engine::TextAnchor::MiddleLeft);
    for (int i = 0; i < kMaxStagePips; ++i) {
        engine::Image* pip = widgets::picture(pips, "Stage" + std::to_string(i + 1), "ui/pip_stage",
                                              Place::inLayout({64, 64}));
        // Added in stage order, so index 0 is the pip named Stage1.
        display->Targets.emplace_back(pip->gameObject());
    }

    GameObject* rewards = widgets::row(ready, "Rewards", Place::corner({0, 0}, {340, 44}, {260, 96}), 12,
                                       engine::TextAnchor::MiddleLeft);
    widgets::picture(rewards, "Chest", "icons/icon_reward_item", Place::inLayout({88, 88}));
    display->RewardCount = leftText(widgets::numberText(rewards, "RewardCount", Place::inLayout({140, 90})));

    // What the quest asks of the hero: a part to wear, or a total equipment level.
    GameObject* requirement = widgets::panel(ready, "Requirement", Place::corner({0, 0}, {44, 36}, {270, 96}),
                                             widgets::PanelStyle::Card);
    // The box is only for show, so it must not catch touches meant for what lies around it.
    requirement->getComponent<engine::Image>()->raycastTarget = false;
    // The parent, image and level lists each get one entry here, so the same index in all three
    // means the same requirement box. Adding a second box means adding to all three.
    display->RequiredParents.emplace_back(requirement);
    display->RequiredImages.emplace_back(widgets::picture(requirement, "RequiredImage", "icons/icon_level",
                                                          Place::corner({0, 0.5f}, {20, 0}, {72, 72})));
    // The icon is held by its left middle and spans 20 to 92 of the 270-unit box. The number, held
    // by its right middle, spans 106 to 246, so the two stay clear of each other.
    display->RequiredImages.back()->rectTransform()->setPivot({0, 0.5f});
    display->RequiredImages.back()->rectTransform()->setAnchoredPosition({20, 0});
    display->RequiredLevels.emplace_back(
        widgets::numberText(requirement, "RequiredLevel", Place::corner({1, 0.5f}, {24, 0}, {140, 80})));
    display->RequiredLevels.back()->rectTransform()->setPivot({1, 0.5f});
    // Negative because the anchor is the right edge: the number ends 24 units inside it.
    display->RequiredLevels.back()->rectTransform()->setAnchoredPosition({-24, 0});
    display->RequiredLevelSVG = widgets::art("icons/icon_level");

    // Buy and Play share this one spot, so only one of them should show at a time. Neither is
    // hidden here; the display holds both objects so that it can switch them.
    const Place action = Place::corner({1, 0}, {40, 40}, {330, widgets::kButtonHeight});
    widgets::ButtonParts buy = widgets::button(
        ready, "BuyButton", {}, widgets::ButtonColour::Gold, action,
        widgets::call(display, &QuestDisplay::BuyButtonWasPressed, "BuyButtonWasPressed"), "icons/icon_coin");
    display->BuyButton = buy.object;
    // The price is the button's own label, which is why the button is made without a text key.
    display->CoinCost = buy.label;
    // The returned pulse is not kept: it is reached through the button's object, which the display
    // holds.
    guildpieces::pulse(buy.object);
    widgets::ButtonParts play =
        widgets::button(ready, "PlayButton", "title_play", widgets::ButtonColour::Green, action,
                        widgets::call(display, &QuestDisplay::PlayButtonWasPressed, "PlayButtonWasPressed"),
                        "icons/icon_play");
    display->PlayButton = play.object;
    guildpieces::pulse(play.object);
    display->SkipButton =
        widgets::iconButton(
            ready, "SkipButton", "icons/icon_close", widgets::ButtonColour::Red,
            Place::corner({1, 1}, {28, 28}, {128, 134}),
            widgets::call(display, &QuestDisplay::SkipButtonWasPressed, "SkipButtonWasPressed"))
            .object;
}

// Builds the two groups that stand in for the ready items: the locked one with its requirement
// text, and the cooling one with its countdown text. Both fill the same face as the ready items
// and start hidden, so the display has to show one group and hide the others together.
void buildWaitingItems(GameObject* face, QuestDisplay* display) {
    GameObject* locked = widgets::box(face, "WildsRequirementItems", Place::fill());
    // Pivoting on the left middle keeps the lock at 70 to 240 units from the card's left edge. The
    // text beside it is placed from the centre: on a card 1020 wide it starts at 510 + 110 - 320 =
    // 300.
    widgets::picture(locked, "Lock", "icons/icon_lock", Place::corner({0, 0.5f}, {70, 0}, {170, 170}))
        ->rectTransform()
        ->setPivot({0, 0.5f});
    display->WildsRequirementText =
        leftText(widgets::bodyText(locked, "WildsRequirementText", {}, Place::at({110, 0}, {640, 260}),
                                   widgets::kHeadingSize - 8, palette::textSecondary));
    display->WildsRequirementItems = locked;
    locked->setActive(false);

    GameObject* cooling = widgets::box(face, "RegeneratingItems", Place::fill());
    // The ring is a parent box so that its back and the scroll picture stay centred on each other;
    // the scroll is inset by 50, leaving the band around it visible.
    GameObject* ring = widgets::box(cooling, "Ring", Place::corner({0, 0.5f}, {70, 0}, {190, 190}));
    ring->getComponent<engine::RectTransform>()->setPivot({0, 0.5f});
    widgets::picture(ring, "Back", "ui/ring_countdown_back", Place::fill());
    widgets::picture(ring, "Scroll", "icons/icon_quest", Place::fill(50));
    display->RegeneratingText =
        leftText(widgets::bodyText(cooling, "RegeneratingText", {}, Place::at({110, 0}, {640, 260}),
                                   widgets::kHeadingSize - 8, palette::textSecondary));
    display->RegeneratingItems = cooling;
    cooling->setActive(false);
}

// One card; the board copies it for every quest.
GameObject* questCard(GameObject* parent) {
    // Only the height is given: the width of 0 leaves that side to the list's layout.
    GameObject* card = widgets::box(parent, kCardTemplate, Place::inLayout({0, kCardHeight}));
    // Added before the contents, because the builders below store their parts in it and bind the
    // buttons to its methods.
    auto* display = card->addComponent<QuestDisplay>();
    // Everything rides a face inside the card, so the list's layout and the card's own motion
    // never fight over one position.
    GameObject* face = widgets::box(card, "Face", Place::fill());
    // Added first so that it draws behind everything else on the face.
    guildpieces::slicedPicture(face, "Frame", "ui/card_quest", Place::fill(), kCardInsets);
    buildReadyItems(face, display);
    buildWaitingItems(face, display);

    // Sweeps in from the right when the board arrives.
    GameObject* moveIn = widgets::box(face, "MoveIn", Place::fill());
    // Parts belong to the timeline on their own object, so the sweep and the turn each get an
    // empty object of their own while both act on the face.
    display->MoveInQuestAnimation = guildpieces::timeline(moveIn, 0.45f);
    // The face starts 1200 units to the right, passes its place by 24 at 0.38 seconds and settles
    // at 0.45. The ending at 0 is its resting place because the face fills the card.
    guildpieces::slide(moveIn, eased({{0, 1200}, {0.38f, -24}, {0.45f, 0}}), lines({{0, 0}, {0.45f, 0}}),
                       face);

    // A replaced quest turns over like a card: the new quest shows at the halfway point.
    GameObject* flip = widgets::box(face, "NewQuest", Place::fill());
    display->NewQuestAnimation = guildpieces::timeline(flip, 0.6f);
    auto* turn = flip->addComponent<SimpleAnimationScaleXY>();
    turn->targetTransform = face->transform();
    // At 0.3 seconds the width is 0, so the face can't be seen and its contents can change
    // unnoticed. The slight growth in height at that moment adds to the feel of a turn.
    turn->xScale = eased({{0, 1}, {0.3f, 0}, {0.6f, 1}});
    turn->yScale = eased({{0, 1}, {0.3f, 1.04f}, {0.6f, 1}});
    auto* halfway = flip->addComponent<SimpleAnimationTrigger>();
    // Must match the key where the width reaches 0: if the flip's timing changes, move both, or
    // the old quest would be seen changing into the new one.
    halfway->forwardTrigger = 0.3f;
    halfway->forwardTriggerEvent.addListener(display, &QuestDisplay::NewQuestAnimationHalfway);
    return card;
}

// Builds the fixed first card of the list. It has no QuestDisplay and isn't made from the
// template: its button calls the panel directly, and the panel keeps the card and the button's
// pulse.
void buildWildsCard(GameObject* list, QuestPanel* panel) {
    GameObject* card = widgets::box(list, "TheWildsDisplay", Place::inLayout({0, 360}));
    GameObject* face = widgets::box(card, "Face", Place::fill());
    engine::Image* frame =
        guildpieces::slicedPicture(face, "Frame", "ui/card_quest", Place::fill(), kCardInsets);
    frame->setColor(palette::hex(0xd8f0c8));
    // Measured from the card's centre, the badge spans -465 to -275, the texts -250 to 120 and the
    // button 135 to 465. The texts have only 15 units to spare before the button, so widening them
    // means moving it.
    widgets::picture(face, "Badge", "icons/icon_quest_wilds", Place::at({-370, 0}, {190, 190}));
    leftText(widgets::titleText(face, "Title", "title_wilds", Place::at({-65, 76}, {370, 90}),
                                widgets::kHeadingSize, palette::forest));
    leftText(widgets::bodyText(face, "Hint", "board_wilds_hint", Place::at({-65, -46}, {370, 150}),
                               widgets::kSmallSize, palette::textSecondary));
    widgets::ButtonParts play = widgets::button(
        face, "WildsButton", "title_play", widgets::ButtonColour::Green,
        Place::at({300, -6}, {330, widgets::kButtonHeight}),
        widgets::call(panel, &QuestPanel::theWildsButtonWasPressed, "theWildsButtonWasPressed"),
        "icons/icon_map");
    panel->theWildsPulse = guildpieces::pulse(play.object);
    panel->theWildsDisplay = card;
}

// Builds the bar of buttons at the bottom and its slide-in. The holder stays at the resting place
// while the bar inside it moves, so the slide can end at 0.
void buildBottomButtons(GameObject* screen, QuestPanel* panel) {
    GameObject* holder = guildpieces::holder(screen, "BottomButtons", Place::bottom(36, {1040, 220}));
    GameObject* bar = widgets::row(holder, "Bar", Place::fill(), 20);
    // One word per label in most languages: a long one shrinks rather than breaking in two.
    for (widgets::ButtonParts parts :
         {widgets::button(bar, "ShopButton", "board_shop", widgets::ButtonColour::Gold,
                          Place::inLayout({360, 208}),
                          widgets::call(panel, &QuestPanel::shopButtonWasPressed, "shopButtonWasPressed"),
                          "icons/icon_shop"),
          widgets::button(
              bar, "CharacterButton", "board_wardrobe", widgets::ButtonColour::Blue,
              Place::inLayout({430, 208}),
              widgets::call(panel, &QuestPanel::characterButtonWasPressed, "characterButtonWasPressed"),
              "icons/icon_wardrobe")})
        parts.label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    widgets::ButtonParts options = widgets::iconButton(
        bar, "OptionsButton", "icons/icon_settings", widgets::ButtonColour::Purple,
        Place::inLayout({widgets::kIconButtonWidth, 200}),
        widgets::call(panel, &QuestPanel::optionsButtonWasPressed, "optionsButtonWasPressed"));
    // A child of the options button, so it moves and narrows along with it. It starts hidden, and
    // the panel keeps the object to show it.
    engine::Image* badge = widgets::picture(options.object, "AchievementBadge", "icons/icon_star",
                                            Place::corner({1, 1}, {-16, -16}, {72, 72}));
    panel->achievementBadge = badge->gameObject();
    badge->gameObject()->setActive(false);
    widgets::ButtonParts facebook = widgets::iconButton(
        bar, "FacebookButton", "icons/icon_heart", widgets::ButtonColour::Blue,
        Place::inLayout({widgets::kIconButtonWidth, 200}),
        widgets::call(panel, &QuestPanel::facebookButtonWasPressed, "facebookButtonWasPressed"));
    panel->facebookButton = facebook.object;
    // Hidden from the start, so the bar is first laid out for three buttons.
    facebook.object->setActive(false);
    // The three buttons take their full widths; when the friends button shows as a fourth, all
    // four narrow together so the bar still fits across the screen.
    const std::pair<GameObject*, float> narrowest[] = {{bar->findChild("ShopButton"), 290},
                                                       {bar->findChild("CharacterButton"), 330},
                                                       {options.object, 176},
                                                       {facebook.object, 176}};
    // At these minimums the four take 290 + 330 + 176 + 176 = 972, and three gaps of 20 make 1032
    // of the bar's 1040 units. A button that isn't found, or has no layout element, is skipped and
    // keeps the minimum it had.
    for (const auto& [button, width] : narrowest)
        if (auto* element = button ? button->getComponent<engine::LayoutElement>() : nullptr)
            element->minWidth = width;

    panel->bottomButtonsMover = guildpieces::timeline(holder, 0.4f);
    // The bar's top rests at 36 + 220 = 256 units above the screen's bottom, so starting 320 lower
    // puts it wholly out of sight. It rises 12 units too far, then settles.
    guildpieces::slide(holder, lines({{0, 0}, {0.4f, 0}}), eased({{0, -320}, {0.32f, 12}, {0.4f, 0}}), bar);
}

} // namespace

// Builds the panel from back to front, since later children draw over earlier ones: backdrop,
// shade, ribbon and coins, list, bottom buttons, and last the tap blocker. The panel component is
// added early because the buttons bind to it and the helpers fill in its fields.
void buildQuestBoardScreen(const MenuRoot& root) {
    // Must come before the first card is instantiated further down, which looks the template up by
    // this name.
    engine::Templates::registerTemplate(kCardTemplate, [](GameObject* parent) { return questCard(parent); });
    PanelMover* mover = widgets::screenPanel(root, "QuestPanel");
    GameObject* screen = mover->gameObject();
    // The board's way back to the title, while the board shows (hidden again while a replaced
    // quest turns over, so it comes first).
    screen->addComponent<CloseButtonPanelControl>();
    auto* panel = screen->addComponent<QuestPanel>();

    // At 4320 units high the picture still covers very tall screens. It ignores raycasts, as does
    // the shade over it.
    widgets::picture(screen, "Backdrop", "backgrounds/background_forest", Place::at({0, 0}, {1080, 4320}),
                     false)
        ->raycastTarget = false;
    guildpieces::colourFill(screen, "Shade", Place::fill(), palette::hex(0x1b1030, 0.35f), false);

    guildpieces::ribbonTitle(screen, Place::top(36, {780, 192}), "title_quest_guild");
    widgets::coinCounter(screen, Place::corner({1, 1}, {30, 246}, {280, 100}));

    Place listPlace = Place::fill();
    // Leaves 370 units free at the top and 290 at the bottom. The ribbon reaches down to 228 and
    // the coins to 346, while the bottom buttons reach up to 256.
    listPlace.size = {-60, -(370 + 290)};
    // The unequal margins move the centre down by 40. On a screen 1920 high the list is 1260 high
    // and runs from 290 to 1550, measured from the bottom.
    listPlace.position = {0, (290 - 370) / 2.0f};
    // The list rides inside a holder, so its slide starts from a place known before any layout.
    GameObject* holder = guildpieces::holder(screen, "QuestsHolder", listPlace);
    widgets::ListParts list = widgets::scrollList(holder, "Quests", Place::fill(), 20);
    panel->scrollContainer = list.view->getComponent<engine::ScrollRect>();
    // Goes in before any quest card, which keeps the wilds at the head of the list.
    buildWildsCard(list.content, panel);
    GameObject* first = engine::instantiate(kCardTemplate, list.content);
    panel->firstDisplay = first->getComponent<QuestDisplay>();
    // questCard knows nothing of the panel, so the link back to the board is made here.
    panel->firstDisplay->board = panel;
    // Hidden until there is a quest to show in it.
    first->setActive(false);

    panel->scrollMover = guildpieces::timeline(list.view, 0.3f);
    // The view is both animator and target. It fills its holder, so it rises from 60 units below
    // and rests at 0.
    guildpieces::slide(list.view, lines({{0, 0}, {0.3f, 0}}), eased({{0, -60}, {0.3f, 0}}), list.view);

    buildBottomButtons(screen, panel);

    // Swallows every tap while a replaced quest turns over.
    engine::Image* blocker =
        guildpieces::colourFill(screen, "InputBlocker", Place::fill(), {0, 0, 0, 0}, true);
    // Created last, so while active it lies over the list and every button of the board. Anything
    // tappable added after it would escape the block.
    panel->inputBlocker = blocker->gameObject();
    blocker->gameObject()->setActive(false);
}

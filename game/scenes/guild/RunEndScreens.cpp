// The end of a run and a shortage of coins: continue ("ContinuePanel"), game over
// ("GameOverPanel") and the not-enough-coins popup ("NotEnoughCoinsPanel"). Each has an empty,
// named offer row ("ContinueOffers", "GameOverOffers", "NotEnoughCoinsOffers") where the special
// offers' controller and tiles go.
#include "game/scenes/guild/GuildScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/LayoutGroup.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/SimpleAnimator.h"
#include "game/scenes/fight/Curves.h"
#include "game/scenes/guild/GuildPieces.h"
#include "game/scenes/retention/RetentionScreens.h"
#include "progression/screens/ContinuePanel.h"
#include "progression/screens/GameOverPanel.h"
#include "progression/screens/NotEnoughCoinsPanel.h"
#include "ui/panels/PanelMover.h"

#include <memory>

using engine::GameObject;
using fightcurves::eased;
using fightcurves::lines;
using widgets::Place;

namespace {

// A click on a panel component that exists only once the popup around it is built.
template <class Panel> struct Later {
    // The handle lives behind a shared pointer so that a click made early and the builder that
    // fills it in later look at the same one. The popup takes its close click as an argument,
    // before the panel component exists; the builder writes the component into the target
    // afterwards.
    std::shared_ptr<engine::Handle<Panel>> target = std::make_shared<engine::Handle<Panel>>();
    // The returned click holds its own copy of the shared target and nothing of this struct, so it
    // goes on working after the Later in the builder has gone out of scope. While the handle gives
    // null, a press does nothing.
    widgets::Click call(void (Panel::*method)()) const {
        return {nullptr, "", [target = target, method] {
                    if (Panel* p = target->get()) (p->*method)();
                }};
    }
};

// Hands the new timeline back through the reference so that the caller can store it in its panel.
// The card grows from 0.6 to 1.04 at 0.22 and settles at 1 at 0.35, the length given to the
// timeline; change one of the two lengths and the other has to follow.
void popIn(GameObject* card, SimpleAnimator*& animator) {
    animator = guildpieces::timeline(card, 0.35f);
    guildpieces::scale(card, eased({{0, 0.6f}, {0.22f, 1.04f}, {0.35f, 1}}));
}

} // namespace

// The order matters here: first the popup with a click aimed at nothing yet, then the panel
// component on the popup's mover, then the target of that click. Without the last step the close
// click would stay dead.
void buildContinueScreen(const MenuRoot& root) {
    Later<ContinuePanel> later;
    widgets::TitledPanel popup = widgets::titledPanel(root, "ContinuePanel", "continue_title", {920, 1300},
                                                      later.call(&ContinuePanel::cancelWasPressed));
    // The component goes on the mover's object, not on the card or the body. From here on the
    // pointer exists, so the buttons below can be bound to it directly and need no Later.
    auto* panel = popup.mover->gameObject()->addComponent<ContinuePanel>();
    *later.target = panel;
    widgets::picture(popup.body, "Heart", "icons/icon_heart", Place::top(10, {200, 200}));
    widgets::bodyText(popup.body, "Hint", "continue_hint", Place::top(220, {780, 140}), widgets::kBodySize);
    // The ways to go on are its offers, for a video or for coins: two tiles, one under the other.
    panel->specials = guildpieces::offerRow(popup.body, "ContinueOffers", Place::top(390, {800, 424}));
    // Under the offers, the panel's own way on beside the way out.
    GameObject* answers =
        widgets::row(popup.body, "Answers", Place::bottom(10, {800, widgets::kButtonHeight}), 32);
    // Two buttons of 384 with the gap of 32 between them fill the row exactly: 384 + 32 + 384 =
    // 800. This one ends in the same method as the popup's close click, so both ways out behave
    // alike.
    widgets::button(answers, "NoThanksButton", "continue_no_thanks", widgets::ButtonColour::Red,
                    Place::inLayout({384, widgets::kButtonHeight}),
                    widgets::call(panel, &ContinuePanel::cancelWasPressed, "cancelWasPressed"));
    widgets::button(answers, "ContinueButton", "continue_button", widgets::ButtonColour::Green,
                    Place::inLayout({384, widgets::kButtonHeight}),
                    widgets::call(panel, &ContinuePanel::continueWasPressed, "continueWasPressed"),
                    "icons/icon_play");
    // popIn writes through a reference to a plain pointer, so it gets a local one, which is then
    // passed on to the panel.
    SimpleAnimator* animator = nullptr;
    popIn(popup.card, animator);
    panel->moveInAnimation = animator;
}

// Unlike the two popups this is a full screen without a close click, so the buttons at the bottom
// are the only ways on that are built here. The content and the buttons inside it each get a
// timeline of their own, which lets the panel start them at different moments.
void buildGameOverScreen(const MenuRoot& root) {
    PanelMover* mover = widgets::screenPanel(root, "GameOverPanel");
    GameObject* screen = mover->gameObject();
    auto* panel = screen->addComponent<GameOverPanel>();
    // The dim hangs on the screen, outside the content, so the timelines below leave it still
    // while the banner, the card and the buttons move over it.
    guildpieces::colourFill(screen, "Dim", Place::fill(), palette::hex(0x1b1030, 0.6f), true);

    GameObject* content = widgets::box(screen, "Content", Place::fill());
    GameObject* banner = widgets::box(content, "Banner", Place::top(110, {920, 340}));
    widgets::picture(banner, "Ribbon", "ui/banner_game_over", Place::fill());
    widgets::titleText(banner, "Title", "game_over_title", Place::at({0, -14}, {660, 130}),
                       widgets::kTitleSize, palette::textLight);

    // The holder carries the place on the screen, 480 from the top, and the card merely fills it.
    // The slide below acts on the card and ends at 0, 0, which is its rest position inside the
    // holder.
    GameObject* cardHolder = guildpieces::holder(content, "CardHolder", Place::top(480, {840, 300}));
    GameObject* card = widgets::panel(cardHolder, "Card", Place::fill());
    // The card is there to be read, so its image takes no part in finding what a press has hit.
    card->getComponent<engine::Image>()->raycastTarget = false;
    panel->currentLevelText =
        widgets::titleText(card, "CurrentLevel", {}, Place::top(40, {760, 110}), widgets::kHeadingSize);
    GameObject* best = widgets::row(card, "Best", Place::bottom(40, {760, 100}), 16);
    widgets::picture(best, "Trophy", "icons/icon_trophy", Place::inLayout({84, 84}));
    panel->maxLevelText = widgets::bodyText(best, "MaxLevel", {}, Place::inLayout({560, 90}),
                                            widgets::kHeadingSize - 8, palette::textSecondary);
    // As wide as its words, so the trophy stands beside them in any language.
    auto* bestWidth = panel->maxLevelText->gameObject()->getComponent<engine::LayoutElement>();
    // A negative size counts as not set in a layout element, so the 560 given above no longer
    // fixes the width and the row goes by the width of the text itself.
    bestWidth->preferredWidth = -1;
    bestWidth->minWidth = -1;
    // With no fixed width there is no box to wrap or shrink into: the line runs on at its full
    // font size, and the layout measures that.
    panel->maxLevelText->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    panel->maxLevelText->resizeTextForBestFit = false;
    // The hits of the run fill the bar toward the next potion.
    buildTargetProgressionBar(content, Place::top(774, {840, 126}));
    // The progression bar above ends at 774 + 126 = 900, which leaves a gap of 40 before the
    // offers; they reach down to 1230.
    panel->specialOffers = guildpieces::offerRow(content, "GameOverOffers", Place::top(940, {900, 290}));

    // A box of their own lets the buttons slide as one group on a separate timeline. Counted from
    // the bottom, the icons take 16 to 216, the guild button starts at 228 and the play button at
    // 440.
    GameObject* buttons = widgets::box(content, "Buttons", Place::fill());
    widgets::button(buttons, "PlayButton", "game_over_play_again", widgets::ButtonColour::Green,
                    Place::bottom(440, {660, widgets::kButtonHeight}),
                    widgets::call(panel, &GameOverPanel::playButtonWasPressed, "playButtonWasPressed"),
                    "icons/icon_play");
    widgets::button(
        buttons, "MainMenuButton", "game_over_guild", widgets::ButtonColour::Blue,
        Place::bottom(228, {560, widgets::kButtonHeight}),
        widgets::call(panel, &GameOverPanel::mainMenuButtonWasPressed, "mainMenuButtonWasPressed"),
        "icons/icon_quest_guild");
    GameObject* icons = widgets::row(buttons, "More", Place::bottom(16, {960, 200}), 36);
    // Captures by reference, which holds because it is called only within this function. The
    // method and its name are passed side by side and have to be kept in step. The parts are
    // returned for the one caller that hangs something on its button.
    const auto round = [&](const char* name, const char* icon, widgets::ButtonColour colour,
                           void (GameOverPanel::*method)(), const char* methodName) {
        return widgets::iconButton(icons, name, icon, colour,
                                   Place::inLayout({widgets::kIconButtonWidth, 200}),
                                   widgets::call(panel, method, methodName));
    };
    round("ShopButton", "icons/icon_shop", widgets::ButtonColour::Gold, &GameOverPanel::shopButtonWasPressed,
          "shopButtonWasPressed");
    round("CharacterButton", "icons/icon_wardrobe", widgets::ButtonColour::Blue,
          &GameOverPanel::characterButtonWasPressed, "characterButtonWasPressed");
    widgets::ButtonParts options =
        round("OptionsButton", "icons/icon_settings", widgets::ButtonColour::Purple,
              &GameOverPanel::optionsButtonWasPressed, "optionsButtonWasPressed");
    // A child of the options button, so it moves with it. Offsets from a corner count inward, so
    // -16 lets the badge stick out past the top right corner.
    engine::Image* badge = widgets::picture(options.object, "AchievementBadge", "icons/icon_star",
                                            Place::corner({1, 1}, {-16, -16}, {72, 72}));
    panel->achievementBadge = badge->gameObject();
    // Starts hidden; the panel holds the object and can switch it on.
    badge->gameObject()->setActive(false);
    round("ShareButton", "icons/icon_share", widgets::ButtonColour::Blue,
          &GameOverPanel::shareButtonWasPressed, "shareButtonWasPressed");

    panel->moveInAnimation = guildpieces::timeline(content, 0.5f);
    // Both tracks belong to the content's timeline, but each acts on the child named as its last
    // argument. The banner grows from 0.3 past its size to 1.08 at 0.3, then settles at 0.5.
    guildpieces::scale(content, eased({{0, 0.3f}, {0.3f, 1.08f}, {0.5f, 1}}), banner);
    // The card waits 1600 below until 0.15 and comes to rest at 0.5, together with the banner. The
    // horizontal curve is flat, so the card moves only up.
    guildpieces::slide(content, lines({{0, 0}, {0.5f, 0}}), eased({{0, -1600}, {0.15f, -1600}, {0.5f, 0}}),
                       card);
    // The buttons rise once the banner has landed.
    panel->buttonAppearAnimation = guildpieces::timeline(buttons, 0.4f);
    // The buttons come from 900 below, pass their place by 16 at 0.32 and drop back to it at 0.4.
    guildpieces::slide(buttons, lines({{0, 0}, {0.4f, 0}}), eased({{0, -900}, {0.32f, 16}, {0.4f, 0}}));
}

// Built in the same order as the continue popup: the popup, the component, then the target that
// brings the close click to life.
void buildNotEnoughCoinsScreen(const MenuRoot& root) {
    Later<NotEnoughCoinsPanel> later;
    widgets::TitledPanel popup =
        widgets::titledPanel(root, "NotEnoughCoinsPanel", "not_enough_coins_title", {900, 1400},
                             later.call(&NotEnoughCoinsPanel::cancelWasPressed));
    auto* panel = popup.mover->gameObject()->addComponent<NotEnoughCoinsPanel>();
    *later.target = panel;
    widgets::picture(popup.body, "Purse", "coins/purse_empty", Place::top(0, {240, 220}));
    widgets::bodyText(popup.body, "Hint", "not_enough_coins_hint", Place::top(230, {780, 150}),
                      widgets::kBodySize);
    // The ways to more coins are its offers: room for three at the spacing the panel gives three.
    GameObject* offers =
        guildpieces::offerRow(popup.body, "NotEnoughCoinsOffers", Place::top(400, {780, 770}));
    // The panel gets the same object twice, once as the place for the offers and once through its
    // layout group.
    panel->specials = offers;
    // getComponent only looks, it adds nothing: offerRow has to leave a vertical group on the
    // object it returns, or the panel is left without one. For all its name, the row stacks its
    // tiles from top to bottom.
    panel->specialsLayoutGroup = offers->getComponent<engine::VerticalLayoutGroup>();
    SimpleAnimator* animator = nullptr;
    popIn(popup.card, animator);
    panel->moveInAnimation = animator;
}

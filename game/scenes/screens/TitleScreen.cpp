// The title screen ("FitoutPanel"): the logo over the forest, the hero, and the way into the
// guild and the wilds; on the very first run the hero carousel and its choose button instead.
#include "game/scenes/screens/Screens.h"

#include "devtools/autotest/StartAutotestButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/RectMask2D.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/animation/parts/SimpleAnimationPositionRelative.h"
#include "fx/animation/parts/SimpleAnimationScale.h"
#include "fx/motion/Pulsate.h"
#include "game/scenes/fight/Curves.h"
#include "game/scenes/screens/TitleHeroPreview.h"
#include "game/scenes/widgets/Widgets.h"
#include "progression/screens/FitoutPanel.h"
#include "ui/carousel/HorizontalScrollSnap.h"
#include "ui/carousel/HorizontalScrollSnapOption.h"
#include "ui/panels/PanelMover.h"

using engine::GameObject;
using fightcurves::eased;
using widgets::Place;

namespace {

constexpr const char* kBodyPage = "TitleBodyPage";
constexpr float kPageSide = 560;
constexpr float kPageSpacing = 60;

SimpleAnimator* timeline(GameObject* object, float duration) {
    auto* animator = object->addComponent<SimpleAnimator>();
    animator->duration = duration;
    return animator;
}

void rise(GameObject* object, float from, float start, float end) {
    auto* part = object->addComponent<SimpleAnimationPositionRelative>();
    part->targetTransform = object->transform();
    part->yOffset = eased({{0, from}, {start, from}, {end, 0}});
}

// One page of the hero carousel: the body standing on a card.
GameObject* bodyPage(GameObject* parent) {
    GameObject* page = widgets::box(parent, kBodyPage, Place::at({0, 0}, {kPageSide, kPageSide}));
    auto* element = page->addComponent<engine::LayoutElement>();
    element->minWidth = kPageSide;
    element->preferredWidth = kPageSide;
    widgets::panel(page, "Card", Place::fill(40), widgets::PanelStyle::Card)
        ->getComponent<engine::Image>()
        ->raycastTarget = false;
    engine::Image* body = widgets::picture(page, "Body", {}, Place::fill(70));
    engine::Image* lock =
        widgets::picture(page, "Lock", "icons/icon_lock", Place::corner({1, 1}, {60, 60}, {96, 96}));
    auto* option = page->addComponent<HorizontalScrollSnapOption>();
    option->MainImage = body;
    option->LockImage = lock;
    return page;
}

void buildCarousel(GameObject* group, FitoutPanel* title) {
    widgets::titleText(group, "ChooseTitle", "title_choose_hero", Place::top(620, {900, 120}),
                       widgets::kTitleSize, palette::textLight);
    // One hero at a time, between the arrows: the clip is the card's own width, so a neighbour
    // slides in and out under the arrows instead of hanging cut off at the panel's edge.
    GameObject* window =
        widgets::box(group, "CarouselWindow", Place::at({0, -110}, {kPageSide + 40, kPageSide + 40}));
    window->addComponent<engine::RectMask2D>();
    widgets::CarouselParts carousel = widgets::carousel(window, "BodyCarousel", kPageSide, kPageSpacing);
    HorizontalScrollSnap* snap = carousel.snap;
    GameObject* row = carousel.row;
    title->bodyScrollSnap = snap;
    // The template page, kept hidden; each body gets a copy.
    title->bodySelectionItem = engine::instantiate(kBodyPage, row);

    widgets::iconButton(group, "PreviousHero", "icons/icon_back", widgets::ButtonColour::Blue,
                        Place::at({-400, -110}, {150, 156}),
                        widgets::call(snap, &HorizontalScrollSnap::PreviousOption, "PreviousOption"));
    widgets::ButtonParts next = widgets::iconButton(
        group, "NextHero", "icons/icon_back", widgets::ButtonColour::Blue, Place::at({400, -110}, {150, 156}),
        widgets::call(snap, &HorizontalScrollSnap::NextOption, "NextOption"));
    next.icon->transform()->setLocalScale({-1, 1, 1});
    widgets::bodyText(group, "SwipeHint", "title_choose_hint", Place::at({0, -440}, {860, 80}),
                      widgets::kBodySize, palette::textLight);
    widgets::button(
        group, "ChooseButton", "title_choose", widgets::ButtonColour::Gold,
        Place::bottom(250, {560, widgets::kButtonHeight}),
        widgets::call(title, &FitoutPanel::avatarSelectButtonWasPressed, "avatarSelectButtonWasPressed"),
        "icons/icon_check");
}

} // namespace

PanelMover* buildTitleScreen(const MenuRoot& root) {
    engine::Templates::registerTemplate(kBodyPage, [](GameObject* parent) { return bodyPage(parent); });

    PanelMover* mover = widgets::screenPanel(root, FitoutPanel::panelName);
    GameObject* object = mover->gameObject();
    auto* title = object->addComponent<FitoutPanel>();

    // The forest, a little larger than the screen so any shape of screen is covered; 544 px wide,
    // the width the renderer keeps its raster at, so it is copied rather than scaled.
    widgets::picture(object, "Backdrop", "backgrounds/background_forest", Place::at({0, 0}, {1088, 4352}),
                     false);
    GameObject* logo = widgets::box(object, "Logo", Place::top(110, {920, 460}));
    widgets::picture(logo, "Picture", "logo/logo_snorvy_quest", Place::fill());
    title->menuAnimator = timeline(logo, 0.9f);
    auto* swing = logo->addComponent<SimpleAnimationScale>();
    swing->targetTransform = logo->transform();
    swing->scaleAll = eased({{0, 0.6f}, {0.5f, 1.08f}, {0.9f, 1}});

    // Shown once a hero has been chosen.
    GameObject* menu = widgets::box(object, "TitleMenu", Place::fill());
    GameObject* hero = widgets::box(menu, "Hero", Place::at({0, -260}, {10, 10}));
    hero->addComponent<TitleHeroPreview>();
    widgets::coinCounter(menu, Place::corner({0, 1}, {30, 40}, {280, 100}));
    widgets::iconButton(
        menu, "OptionsButton", "icons/icon_settings", widgets::ButtonColour::Blue,
        Place::corner({1, 1}, {30, 30}, {160, 166}),
        widgets::call(title, &FitoutPanel::optionsButtonWasPressed, "optionsButtonWasPressed"));
    widgets::ButtonParts play = widgets::button(
        menu, "PlayButton", "title_play", widgets::ButtonColour::Green, Place::bottom(430, {640, 220}),
        widgets::call(title, &FitoutPanel::questGuildButtonWasPressed, "questGuildButtonWasPressed"),
        "icons/icon_play");
    auto* pulse = play.object->addComponent<Pulsate>();
    pulse->pulsateOnStart = false;
    pulse->speed = 1.2f;
    pulse->scaleMagnitude = eased({{0, 1}, {0.5f, 1.05f}, {1, 1}});
    pulse->scaleMagnitude.postWrapMode = engine::WrapMode::Loop;
    title->playButton = pulse;
    widgets::button(menu, "WildsButton", "title_wilds", widgets::ButtonColour::Blue,
                    Place::bottom(190, {640, widgets::kButtonHeight}),
                    widgets::call(title, &FitoutPanel::wildsButtonWasPressed, "wildsButtonWasPressed"),
                    "icons/icon_map");
    // The testers' switch for the autotest bot; it takes itself away unless "showAutoplayerButton"
    // is on. It sits on the panel itself, so it hears the panel arrive also while the menu is hidden.
    auto* autoplay = object->addComponent<StartAutotestButton>();
    autoplay->autoplayerButton =
        widgets::button(menu, "AutoplayButton", "title_autoplay", widgets::ButtonColour::Purple,
                        Place::corner({0, 1}, {30, 560}, {360, 200}),
                        widgets::call(autoplay, &StartAutotestButton::buttonWasPressed, "buttonWasPressed"))
            .object;
    // The menu rises into place with the logo's swing.
    rise(menu, -900, 0.2f, 0.8f);
    title->menuAnimator->childAnimations.emplace_back(menu);
    title->objectsToHideOnFirstPlaythrough.emplace_back(menu);

    // The first run's hero choice, laid out on a 9:16 screen and kept together in the middle of
    // a taller one, so its title and button stay on its panel.
    GameObject* choose = widgets::box(object, "ChooseCharacter", Place::at({0, 0}, {1080, 1920}));
    widgets::panel(choose, "Backing", Place::at({0, -220}, {1000, 1240}), widgets::PanelStyle::Dark)
        ->getComponent<engine::Image>()
        ->raycastTarget = false;
    buildCarousel(choose, title);
    title->chooseCharacterMover = timeline(choose, 0.6f);
    auto* pop = choose->addComponent<SimpleAnimationScale>();
    pop->targetTransform = choose->transform();
    pop->scaleAll = eased({{0, 0.85f}, {0.4f, 1.03f}, {0.6f, 1}});
    choose->setActive(false);
    return mover;
}

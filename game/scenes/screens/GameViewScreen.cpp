// The fight's HUD: health bar and coins along the top, the prompts, the potion bar and the
// gameplay tutorial card below the ground line, the floating critical-hit text and the poster of
// a beaten enemy. Nothing of it takes taps over the track, so every tap there reaches the puzzle.
#include "game/scenes/screens/Screens.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Picture.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/animation/parts/SimpleAnimationPositionRelative.h"
#include "fx/animation/parts/SimpleAnimationSVGAlpha.h"
#include "fx/animation/parts/SimpleAnimationScale.h"
#include "fx/animation/parts/SimpleAnimationTextAlpha.h"
#include "game/scenes/fight/Curves.h"
#include "game/scenes/widgets/Widgets.h"
#include "gameplay/hud/FullscreenSpecialAbilityTutorial.h"
#include "gameplay/hud/GameViewPanel.h"
#include "gameplay/hud/HealthBar.h"
#include "gameplay/hud/SpecialAbilityButton.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"
#include "ui/text/LocalisedOnMoveIn.h"

using engine::GameObject;
using fightcurves::eased;
using fightcurves::lines;
using widgets::Place;

namespace {

// An animator alone moves nothing: the callers add parts such as slideY or scaleBy for it to play.
// Keep the duration equal to the last key of their curves, as with 0.35 for the potion bar, or the
// movement is cut short or left waiting.
SimpleAnimator* animatorOn(GameObject* object, float duration) {
    auto* animator = object->addComponent<SimpleAnimator>();
    animator->duration = duration;
    return animator;
}

// The curve gives offsets from the resting place, not positions: 0 is where the layout put the
// object, and negative values lie below it.
void slideY(GameObject* object, engine::AnimationCurve curve) {
    auto* part = object->addComponent<SimpleAnimationPositionRelative>();
    part->targetTransform = object->transform();
    part->yOffset = std::move(curve);
}

// The target lets the part sit on one object and scale another, as the prompt's pulse does.
// Without one, the object scales itself.
void scaleBy(GameObject* object, engine::AnimationCurve curve, GameObject* target = nullptr) {
    auto* part = object->addComponent<SimpleAnimationScale>();
    part->targetTransform = (target ? target : object)->transform();
    part->scaleAll = std::move(curve);
}

// Under everything else: the ground below the fighters deepens towards the screen's bottom, so
// the prompt and the potions stand on a floor of their own rather than on bare grass. It starts clear at the
// ground line, so no seam shows where a screen of another shape puts the line a little higher or lower.
void buildGroundShade(GameObject* hud) {
    // Anchored to both bottom corners, the floor takes the full width of its parent. The width of
    // 0 means nothing is added to that stretch, while 660 is the real height.
    Place floor;
    floor.anchorMin = {0, 0};
    floor.anchorMax = {1, 0};
    floor.pivot = {0.5f, 0};
    floor.size = {0, 660};
    widgets::picture(hud, "GroundShade", "ui/hud_ground", floor, false)->raycastTarget = false;
}

// The bar is a Slider used purely as a display: HealthBar gets the slider and the number, and the
// player can't drag it.
void buildHealthBar(GameObject* hud) {
    // Left of the coin counter, clear of the give-up button.
    GameObject* frame = widgets::box(hud, "HealthBar", Place::top(40, {500, 100}, -30));
    auto* bar = frame->addComponent<HealthBar>();
    auto* back = widgets::picture(frame, "Frame", "ui/bar_frame", Place::fill(), false);
    // Only the left and right borders are sliced, so the rounded ends keep their shape while the
    // middle stretches. The fill is treated the same way with narrower borders.
    back->setSliced({22, 0, 22, 0});
    back->sliceScale = widgets::kUnitsPerPixel;
    GameObject* area = widgets::box(frame, "FillArea", Place::fill(14));
    auto* slider = frame->addComponent<engine::Slider>();
    slider->setInteractable(false);
    // With no transition, the slider shows no tint for being non-interactable.
    slider->transition = engine::SelectableTransition::None;
    auto* fill = widgets::picture(area, "Fill", "ui/bar_fill_red", Place::fill(), false);
    fill->setSliced({14, 0, 14, 0});
    fill->sliceScale = widgets::kUnitsPerPixel;
    slider->fillRect = fill->rectTransform();
    // Starts full, and without notifying, so no listener takes the set-up for a change of health.
    slider->setValueWithoutNotify(1);
    auto* heart =
        widgets::picture(frame, "Heart", "icons/icon_heart", Place::corner({0, 0.5f}, {-56, 0}, {112, 112}));
    heart->rectTransform()->setAnchoredPosition({-40, 0});
    bar->healthBarSlider = slider;
    bar->healthBarText = widgets::numberText(frame, "Hits", Place::fill(), 48, palette::textLight);
}

// The member pointer and potion.hudMethod describe the same press, one as the call and the other
// as its name, so the two must belong to the same potion.
GameObject* potionButton(GameObject* bar, GameViewPanel* hud, const PotionFacts& potion,
                         void (GameViewPanel::*press)()) {
    const SpecialAbilityType kind = potion.kind;
    widgets::ButtonParts parts = widgets::iconButton(
        bar, std::string(potion.hudButton), potion.icon, widgets::ButtonColour::Purple,
        Place::inLayout({200, 208}), widgets::call(hud, press, std::string(potion.hudMethod)));
    auto* button = parts.object->addComponent<SpecialAbilityButton>();
    button->SpecialAbility = kind;
    button->TheButton = parts.button;
    button->TheIcon = parts.icon;
    // The count is placed within the button's "Content" child, so this relies on iconButton making
    // a child of that name.
    GameObject* content = parts.object->findChild("Content");
    button->TheText = widgets::numberText(content, "Count", Place::corner({1, 0}, {6, 4}, {110, 64}), 44,
                                          palette::textLight, engine::TextAnchor::LowerRight);
    return parts.object;
}

void buildPotionBar(GameObject* hud, GameViewPanel* panel) {
    GameObject* bar = widgets::row(hud, "PotionBar", Place::bottom(40, {960, 220}), 28);
    // At rest the bar reaches from 40 to 260 above the bottom edge. The slide's first key of -420
    // puts its top at -160, out of sight, and it arrives after 0.35 seconds.
    panel->specialAbilities = animatorOn(bar, 0.35f);
    // Forward rises into view, reverse sinks below the screen.
    slideY(bar, eased({{0, -420}, {0.35f, 0}}));
    // The potions stand on a tray of the prompt's own look, so the two read as one set of controls.
    GameObject* tray = widgets::panel(bar, "Tray", Place::at({0, 0}, {940, 236}), widgets::PanelStyle::Dark);
    tray->getComponent<engine::Image>()->raycastTarget = false;
    // The tray is a child of the row it backs. Left in the layout, it would take a place of its
    // own and push the potions aside. It is made before the buttons so that it lies behind them.
    tray->addComponent<engine::LayoutElement>()->ignoreLayout = true;
    // Matched to kPotions by index, so the order here must follow that table: strength, shield,
    // lightning, ice. A swap would make a button call another potion's method.
    static constexpr PerPotion<void (GameViewPanel::*)()> kPresses{
        &GameViewPanel::SpecialStrengthButtonWasPressed, &GameViewPanel::SpecialShieldButtonWasPressed,
        &GameViewPanel::SpecialLightningButtonWasPressed, &GameViewPanel::SpecialIceButtonWasPressed};
    for (std::size_t i = 0; i < kPotions.size(); ++i)
        potionButton(bar, panel, kPotions[i], kPresses[i]);
}

// Both prompts fill the same area, so they are meant to be shown one at a time; the panel is given
// each object to switch. The area's animator moves the two together.
void buildPrompts(GameObject* hud, GameViewPanel* panel) {
    GameObject* area =
        widgets::panel(hud, "TapTextArea", Place::bottom(320, {940, 130}), widgets::PanelStyle::Dark);
    area->getComponent<engine::Image>()->raycastTarget = false;
    panel->tapTextAreaMover = animatorOn(area, 0.3f);
    // The area's top rests at 320 + 130 = 450, so an offset of -700 hides it well below the
    // screen.
    slideY(area, eased({{0, -700}, {0.3f, 0}}));
    engine::Text* start = widgets::titleText(area, "TapToStart", "tap_to_start", Place::fill(16),
                                             widgets::kHeadingSize, palette::gold);
    engine::Text* attack = widgets::titleText(area, "TapToAttack", "tap_to_attack", Place::fill(16),
                                              widgets::kBodySize + 4, palette::gold);
    panel->tapToStart = start->gameObject();
    panel->tapToAttack = attack->gameObject();
    // The prompt breathes so the eye finds it.
    GameObject* pulse = GameObject::create("Pulse", area);
    // The pulse has an object and an animator of its own because it loops, while the area's
    // animator plays a single slide of 0.3 seconds.
    auto* breathe = animatorOn(pulse, 1.4f);
    breathe->loops = true;
    // The first and last keys are both 1, so the loop repeats without a jump, and the swell peaks
    // at 1.06 halfway through. Only the start prompt is scaled.
    scaleBy(pulse, eased({{0, 1}, {0.7f, 1.06f}, {1.4f, 1}}), start->gameObject());
    breathe->animationShouldPlay = true;
}

// The card reaches from 40 to 620 above the bottom edge, across both the potion bar and the
// prompts, so it must be built after them to lie on top.
void buildTutorialCard(GameObject* hud, GameViewPanel* panel) {
    GameObject* card = widgets::panel(hud, "TutorialButton", Place::bottom(40, {980, 580}));
    panel->tutorial = card;
    panel->tutorialMover = animatorOn(card, 0.35f);
    // Grows from nothing, overshoots to 1.06 at 0.22 seconds and settles at 1.
    scaleBy(card, eased({{0, 0}, {0.22f, 1.06f}, {0.35f, 1}}));
    // The whole card is the button, so a tap on any part of it goes to TutorialWasTapped. It shows
    // no pressed tint.
    auto* tap = card->addComponent<engine::Button>();
    tap->transition = engine::SelectableTransition::None;
    widgets::Click onTap = widgets::call(panel, &GameViewPanel::TutorialWasTapped, "TutorialWasTapped");
    tap->onClick().addPersistentListener(onTap.target, onTap.name, onTap.action);
    panel->tutorialHeading =
        widgets::titleText(card, "Heading", {}, Place::top(44, {880, 100}), widgets::kHeadingSize);
    panel->tutorialDescription =
        widgets::bodyText(card, "Description", {}, Place::top(160, {860, 250}), widgets::kBodySize);
    panel->tutorialTapToContinue = widgets::titleText(card, "TapToContinue", {}, Place::bottom(56, {860, 90}),
                                                      widgets::kBodySize, palette::forest);
    // Inactive from the start, so the card neither shows nor takes taps until it is activated.
    card->setActive(false);
}

// One animator of one second drives three parts: the holder's scale, the rise of its child and the
// fade of the text.
void buildCriticalHit(GameObject* hud, GameViewPanel* panel) {
    GameObject* holder = widgets::box(hud, "CriticalHit", Place::at({0, 0}, {700, 120}));
    GameObject* rise = widgets::box(holder, "Rise", Place::fill());
    engine::Text* text =
        widgets::titleText(rise, "Text", {}, Place::fill(), widgets::kTitleSize, palette::gold);
    text->raycastTarget = false;
    panel->criticalHitText = text;
    panel->criticalHitLift = 150;
    SimpleAnimator* animator = animatorOn(holder, 1.0f);
    // Pops up to 1.35 at 0.16 seconds, is back to 1 by 0.3 and holds there while the text climbs
    // and fades.
    scaleBy(holder, eased({{0, 0}, {0.16f, 1.35f}, {0.3f, 1}, {1, 1}}));
    // The climb of 90 moves the child, so the holder's own position is left alone and can be set
    // separately.
    slideY(rise, eased({{0, 0}, {1, 90}}));
    auto* fade = holder->addComponent<SimpleAnimationTextAlpha>();
    fade->targetImage = text;
    // Stays opaque for the first 0.65 seconds and only then fades, which leaves time to read the
    // text.
    fade->alpha = lines({{0, 1}, {0.65f, 1}, {1, 0}});
    // At scale 0 the text can't be seen before its first play; the curve starts from the same
    // value.
    holder->transform()->setLocalScale({0, 0, 1});
    panel->criticalHitAnimator = animator;
}

// The enemy picture is made empty and passed to the panel, since who was beaten isn't known while
// the screen is built.
void buildWantedPoster(GameObject* hud, GameViewPanel* panel) {
    GameObject* poster = widgets::panel(hud, "WantedPoster", Place::corner({1, 1}, {30, 300}, {300, 360}),
                                        widgets::PanelStyle::Card);
    poster->getComponent<engine::Image>()->raycastTarget = false;
    engine::Image* enemy = widgets::picture(poster, "Enemy", {}, Place::top(30, {220, 220}));
    widgets::titleText(poster, "Defeated", "hud_defeated", Place::bottom(30, {260, 80}), widgets::kBodySize,
                       palette::danger);
    panel->wantedPosterEnemy = enemy;
    SimpleAnimator* animator = animatorOn(poster, 2.2f);
    // In from the right, a pause to read it, and out again.
    auto* slide = poster->addComponent<SimpleAnimationPositionRelative>();
    slide->targetTransform = poster->transform();
    // The poster is 300 wide and 30 from the edge, so it needs 330 to leave the screen and 420
    // clears it. It is in by 0.35 seconds, stands still for 1.45 and is gone at 2.2.
    slide->xOffset = eased({{0, 420}, {0.35f, 0}, {1.8f, 0}, {2.2f, 420}});
    poster->transform()->setLocalPosition({420, 0, 0});
    panel->wantedPosterAnimator = animator;
}

} // namespace

// The order of the builders is the order of drawing: the ground shade goes first to lie beneath
// everything, and the tutorial card after the prompts and potions it covers.
void buildGameViewScreen(const MenuRoot& root) {
    PanelMover* mover = widgets::screenPanel(root, "GameViewPanel");
    GameObject* hud = mover->gameObject();
    // The HUD's own group is the fight: "GameView".
    root.helper->addGroup("GameView", {mover});
    // Added before the parts below, because their buttons bind to this component and the builders
    // store their objects in it.
    auto* panel = hud->addComponent<GameViewPanel>();

    buildGroundShade(hud);
    widgets::ButtonParts close = widgets::iconButton(
        hud, "GiveUpButton", "icons/icon_close", widgets::ButtonColour::Red,
        Place::corner({0, 1}, {24, 30}, {160, 166}),
        widgets::call(panel, &GameViewPanel::CloseButtonWasPressed, "CloseButtonWasPressed"));
    panel->closeButton = close.object;
    buildHealthBar(hud);
    widgets::coinCounter(hud, Place::corner({1, 1}, {24, 40}, {280, 100}));
    buildPrompts(hud, panel);
    buildPotionBar(hud, panel);
    buildTutorialCard(hud, panel);
    buildCriticalHit(hud, panel);
    buildWantedPoster(hud, panel);
}

// The dimming is made before the card so that it stays behind it. Icon and content start empty,
// and the component holds both.
void buildPotionTutorialScreen(const MenuRoot& root) {
    PanelMover* mover = widgets::screenPanel(root, std::string(FullscreenSpecialAbilityTutorial::panelName));
    GameObject* object = mover->gameObject();
    widgets::modalDim(object);
    auto* tutorial = object->addComponent<FullscreenSpecialAbilityTutorial>();
    GameObject* card = widgets::panel(object, "Card", Place::at({0, 0}, {900, 1000}));
    tutorial->moveInAnimation = animatorOn(card, 0.35f);
    scaleBy(card, eased({{0, 0.3f}, {0.22f, 1.05f}, {0.35f, 1}}));
    tutorial->specialAbilityIcon = widgets::picture(card, "Icon", {}, Place::top(70, {300, 340}));
    tutorial->content =
        widgets::bodyText(card, "Content", {}, Place::top(450, {780, 330}), widgets::kHeadingSize - 8);
    widgets::titleText(card, "TapToContinue", "tap_to_continue", Place::bottom(60, {780, 90}),
                       widgets::kBodySize, palette::forest);
    // The bottle pictures are stored under the same index as their potion in kPotions.
    for (std::size_t i = 0; i < kPotions.size(); ++i)
        tutorial->specialSVGs[i] = widgets::art(kPotions[i].bottle);
    // A tap anywhere closes it.
    auto* tap = object->addComponent<engine::Button>();
    tap->transition = engine::SelectableTransition::None;
    // The listener keeps a handle rather than the bare pointer, so a tap that comes when the
    // component is gone finds null and does nothing.
    engine::Handle<FullscreenSpecialAbilityTutorial> target(tutorial);
    tap->onClick().addPersistentListener(tutorial, "panelDidTap", [target] {
        if (auto* t = target.get()) t->panelDidTap();
    });
    // A tap reaches the button through an image that takes raycasts, so the first one found on
    // this screen is switched on for it.
    object->getComponentInChildren<engine::Image>()->raycastTarget = true;
}

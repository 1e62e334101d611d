/*
 * Builds the small interface pieces the guild's screens share, each function adding objects or
 * components and returning what the caller may want to keep. A caller first puts a timeline on an
 * object, then adds scale, slide or fade parts to that same object, which may act on another
 * target. The visual helpers build on the widgets, and the tap catcher in turn builds on the plain
 * colour fill.
 */
#include "game/scenes/guild/GuildPieces.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/animation/parts/SimpleAnimationPosition.h"
#include "fx/animation/parts/SimpleAnimationSVGAlpha.h"
#include "fx/animation/parts/SimpleAnimationScale.h"
#include "fx/motion/Pulsate.h"
#include "game/scenes/fight/Curves.h"

using engine::GameObject;

namespace guildpieces {

SimpleAnimator* timeline(GameObject* object, float duration) {
    auto* animator = object->addComponent<SimpleAnimator>();
    // The curves given to the parts use seconds on this same clock, so their last key should sit
    // at `duration`.
    animator->duration = duration;
    return animator;
}

void scale(GameObject* animatorObject, engine::AnimationCurve curve, GameObject* target) {
    auto* part = animatorObject->addComponent<SimpleAnimationScale>();
    part->targetTransform = (target ? target : animatorObject)->transform();
    part->scaleAll = std::move(curve);
}

void slide(GameObject* animatorObject, engine::AnimationCurve x, engine::AnimationCurve y,
           GameObject* target) {
    auto* part = animatorObject->addComponent<SimpleAnimationPosition>();
    part->targetTransform = (target ? target : animatorObject)->transform();
    part->xOffset = std::move(x);
    part->yOffset = std::move(y);
}

void fade(GameObject* animatorObject, engine::Image* image, engine::AnimationCurve alpha) {
    auto* part = animatorObject->addComponent<SimpleAnimationSVGAlpha>();
    part->targetImage = image;
    part->alpha = std::move(alpha);
}

GameObject* holder(GameObject* parent, std::string name, widgets::Place where) {
    // The place's position is where its pivot lies, so moving the pivot to the middle must shift
    // the position too. With pivot y 0, position 36 and height 220, the centre is at 36 + 220 *
    // 0.5 = 146. A stretched axis, whose two anchors differ, keeps its position.
    if (where.anchorMin.x == where.anchorMax.x) where.position.x += where.size.x * (0.5f - where.pivot.x);
    if (where.anchorMin.y == where.anchorMax.y) where.position.y += where.size.y * (0.5f - where.pivot.y);
    where.pivot = {0.5f, 0.5f};
    return widgets::box(parent, std::move(name), where);
}

engine::Text* ribbonTitle(GameObject* parent, const widgets::Place& where, std::string_view titleKey) {
    GameObject* ribbon = widgets::panel(parent, "Ribbon", where, widgets::PanelStyle::Header);
    ribbon->getComponent<engine::Image>()->raycastTarget = false;
    widgets::Place titlePlace = widgets::Place::fill();
    // On a 780 by 192 ribbon the title gets 620 by 152, raised 8 units.
    titlePlace.size = {-160, -40};
    titlePlace.position = {0, 8};
    return widgets::titleText(ribbon, "Title", titleKey, titlePlace, widgets::kHeadingSize,
                              palette::textLight);
}

Pulsate* pulse(GameObject* object) {
    auto* pulse = object->addComponent<Pulsate>();
    pulse->pulsateOnStart = false;
    pulse->relativeScale = true;
    return pulse;
}

engine::Image* slicedPicture(GameObject* parent, std::string name, std::string_view artId,
                             const widgets::Place& where, engine::SliceBorder insets) {
    GameObject* object = widgets::box(parent, std::move(name), where);
    auto* image = object->addComponent<engine::Image>();
    image->picture = widgets::art(artId);
    image->setSliced(insets);
    image->sliceScale = widgets::kUnitsPerPixel;
    image->raycastTarget = false;
    return image;
}

engine::Image* colourFill(GameObject* parent, std::string name, const widgets::Place& where,
                          engine::Color colour, bool takesTaps) {
    auto* image = widgets::box(parent, std::move(name), where)->addComponent<engine::Image>();
    image->setColor(colour);
    image->raycastTarget = takesTaps;
    return image;
}

GameObject* tapCatcher(GameObject* panel, widgets::Click tapped) {
    // Alpha 0 hides the image, yet it stays a raycast target, which is what lets the button
    // receive taps.
    engine::Image* image = colourFill(panel, "TapCatcher", widgets::Place::fill(), {0, 0, 0, 0}, true);
    GameObject* catcher = image->gameObject();
    auto* button = catcher->addComponent<engine::Button>();
    button->targetGraphic = image;
    // A click with a target is stored as a named persistent listener; one without is only a plain
    // callback.
    if (tapped.target)
        button->onClick().addPersistentListener(tapped.target, tapped.name, tapped.action);
    else
        button->onClick().addListener(tapped.action);
    return catcher;
}

GameObject* offerRow(GameObject* parent, std::string name, const widgets::Place& where) {
    // The offers stack downwards, 24 units apart.
    return widgets::column(parent, std::move(name), where, 24);
}

} // namespace guildpieces

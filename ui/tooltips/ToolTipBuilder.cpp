/*
 * Builds the object trees of tooltip bubbles and of the tutorial pointer in code, and puts anchors
 * on existing buttons. Registering a template only stores a closure; each run of it makes a
 * zero-sized root with a ToolTipPopper and one inactive child per row of kPlaces, and assign
 * enters that child's animator and text in the popper. The pointer is a carrier with a
 * TargetFollower and, below it, a finger with two pose images.
 */
#include "ui/tooltips/ToolTipBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/render/Picture.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "ui/tooltips/FingerPointer.h"
#include "ui/tooltips/TargetAnchor.h"
#include "ui/tooltips/TargetFollower.h"
#include "ui/tooltips/ToolTipPopper.h"

#include <utility>

using engine::GameObject;

namespace {

struct LayoutPlace {
    ToolTipDirection direction;
    const char* name;
    engine::Vector2 pivot; // the corner or edge of the bubble that sits at the anchor
    engine::Vector2 nudge; // away from the anchor's centre
};

// Pivots are fractions of the layout's size and nudges are offsets from the root. With the default
// size of 520 by 180, leftAndUp has its lower right corner 20 left of and 40 above the anchor, so
// it covers x from -540 to -20 and y from 40 to 220.
constexpr LayoutPlace kPlaces[] = {
    {ToolTipDirection::leftAndUp, "LeftAndUp", {1, 0}, {-20, 40}},
    {ToolTipDirection::rightAndDown, "RightAndDown", {0, 1}, {20, -40}},
    {ToolTipDirection::rightAndOut, "RightAndOut", {0, 0.5f}, {80, 0}},
    {ToolTipDirection::leftAndOut, "LeftAndOut", {1, 0.5f}, {-80, 0}},
    {ToolTipDirection::leftAndDown, "LeftAndDown", {1, 1}, {-20, -40}},
    {ToolTipDirection::leftAndLeft, "LeftAndLeft", {1, 0.5f}, {-200, 0}},
    {ToolTipDirection::floorBoostLeft, "FloorBoostLeft", {1, 0}, {-60, 120}},
};

// Stores the animator and text in the popper's pair of fields for this direction. The pairs must
// match those that ToolTipPopper::layoutFor reads back. A new direction needs a case in both, a
// row in kPlaces and an entry in the lists of showOnlyLayout and clearTip.
void assign(ToolTipPopper* popper, ToolTipDirection direction, engine::Component* animator,
            engine::Text* text) {
    switch (direction) {
    case ToolTipDirection::leftAndUp:
        popper->leftAndUpAnimator = animator, popper->leftAndUpToolTipText = text;
        break;
    case ToolTipDirection::rightAndDown:
        popper->rightAndDownAnimator = animator, popper->rightAndDownToolTipText = text;
        break;
    case ToolTipDirection::rightAndOut:
        popper->rightAndOutAnimator = animator, popper->rightAndOutToolTipText = text;
        break;
    case ToolTipDirection::leftAndOut:
        popper->leftAndOutAnimator = animator, popper->leftAndOutToolTipText = text;
        break;
    case ToolTipDirection::leftAndDown:
        popper->leftAndDownAnimator = animator, popper->leftAndDownToolTipText = text;
        break;
    case ToolTipDirection::leftAndLeft:
        popper->leftAndLeftAnimator = animator, popper->leftAndLeftToolTipText = text;
        break;
    case ToolTipDirection::floorBoostLeft:
        popper->floorBoostLeftAnimator = animator, popper->floorBoostToolTipText = text;
        break;
    }
}

GameObject* buildBubble(GameObject* parent, const tooltipbuilder::AnimatorMaker& makeAnimator,
                        const tooltipbuilder::BubbleLook& look, const std::string& name) {
    GameObject* root = GameObject::create(name, parent);
    auto* rootRect = root->addComponent<engine::RectTransform>();
    // A zero-sized root is a single point, so each layout's nudge counts from the same place,
    // wherever in the root the layout is anchored.
    rootRect->setSizeDelta({0, 0});
    auto* popper = root->addComponent<ToolTipPopper>();
    // The listeners capture this handle instead of the raw pointer, so a press that arrives once
    // the popper is gone finds null and does nothing.
    engine::Handle<ToolTipPopper> target(popper);
    for (const LayoutPlace& place : kPlaces) {
        GameObject* layout = GameObject::create(place.name, root);
        auto* rect = layout->addComponent<engine::RectTransform>();
        rect->setPivot(place.pivot);
        rect->setSizeDelta(look.size);
        rect->setAnchoredPosition(place.nudge);
        layout->addComponent<engine::Image>()->setColor(look.backdrop);
        auto* button = layout->addComponent<engine::Button>();
        button->onClick().addPersistentListener(popper, "tooltipWasPressed", [target] {
            if (ToolTipPopper* p = target.get()) p->tooltipWasPressed();
        });
        GameObject* label = GameObject::create("Text", layout);
        auto* labelRect = label->addComponent<engine::RectTransform>();
        labelRect->stretchToParent();
        // Insets of 16 at the sides and 12 above and below leave the text 488 by 156 in a default
        // layout.
        labelRect->setOffsetMin({16, 12});
        labelRect->setOffsetMax({-16, -12});
        auto* text = label->addComponent<engine::Text>();
        text->fontSize = look.fontSize;
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->setColor(look.textColor);
        // An empty maker, the default of registerToolTipTemplate, gives a null animator; the text
        // is entered in the popper either way.
        engine::Component* animator = makeAnimator ? makeAnimator(layout, place.direction) : nullptr;
        assign(popper, place.direction, animator, text);
        layout->setActive(false); // shown by the bubble when its direction is chosen
    }
    return root;
}

} // namespace

namespace tooltipbuilder {

// The maker, look and name are kept by value in the closure, because it runs after this call has
// returned.
void registerToolTipTemplate(AnimatorMaker makeAnimator, BubbleLook look, std::string name) {
    // The closure moves `name` away, and the order in which call arguments are evaluated is not
    // fixed, so the first argument needs a string of its own.
    const std::string templateName = name;
    engine::Templates::registerTemplate(templateName, [makeAnimator = std::move(makeAnimator), look,
                                                       name = std::move(name)](GameObject* parent) {
        return buildBubble(parent, makeAnimator, look, name);
    });
}

FingerPointer* makeFingerPointer(GameObject* parent, engine::Vector3 parkingSpace, FingerLook look) {
    GameObject* carrier = GameObject::create("TutorialPointer", parent);
    auto* carrierRect = carrier->addComponent<engine::RectTransform>();
    carrierRect->setSizeDelta({0, 0});
    auto* follower = carrier->addComponent<TargetFollower>();
    follower->parkingSpace = parkingSpace;

    GameObject* fingerObject = GameObject::create("Finger", carrier);
    auto* fingerRect = fingerObject->addComponent<engine::RectTransform>();
    fingerRect->setSizeDelta(look.size);
    // With the default width of 120, the pivot lies on the top edge, 36 from the left side.
    fingerRect->setPivot({0.3f, 1}); // the fingertip touches the anchor
    auto* finger = fingerObject->addComponent<FingerPointer>();
    finger->follower = follower;

    // Makes one child image that fills the finger. Without a path no picture is loaded and the
    // image shows as a plain area in the given colour. Capturing by reference works because the
    // lambda is called only inside this function.
    auto pose = [&](const char* poseName, const engine::Color& color, const std::string& picturePath) {
        GameObject* object = GameObject::create(poseName, fingerObject);
        object->addComponent<engine::RectTransform>()->stretchToParent();
        auto* image = object->addComponent<engine::Image>();
        image->setColor(color);
        image->raycastTarget = false; // the press belongs to the button under the finger
        if (!picturePath.empty()) image->picture = engine::Picture::load(picturePath);
        return image;
    };
    finger->fingerUp.emplace_back(pose("FingerUp", look.upColor, look.upPicturePath));
    engine::Image* down = pose("FingerDown", look.downColor, look.downPicturePath);
    // Switches off the image component, not its object, so enabling the component again is enough
    // to show the pose. The finger starts with just the up pose visible.
    down->setEnabled(false);
    finger->fingerDown.emplace_back(down);
    // The parking space is a world position, hence setPosition and not an anchored position; the
    // finger and its poses move along as children.
    carrier->transform()->setPosition(parkingSpace);
    return finger;
}

// Returns null for a null object. The button is looked up once, during this call, so it must
// already be on the object; without one the anchor is still added, and this function does not fill
// in a button that comes later.
TargetAnchor* addTargetAnchor(GameObject* buttonObject, std::string anchorID, engine::Vector3 offset) {
    if (buttonObject == nullptr) return nullptr;
    auto* anchor = buttonObject->addComponent<TargetAnchor>();
    anchor->anchorID = std::move(anchorID);
    anchor->offset = offset;
    anchor->myButton = buttonObject->getComponent<engine::Button>();
    return anchor;
}

} // namespace tooltipbuilder

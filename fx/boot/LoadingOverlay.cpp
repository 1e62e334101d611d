/*
 * Assembles the overlay in code: a root with canvas, scaler and canvas group, a background and a
 * title below it, and the parts that fade it. The animator supplies the timeline,
 * LoadingOverlayFade turns its time into the group's alpha, and the returned panel starts the
 * animator and destroys the root at the end. The three are wired together here through handles.
 */
#include "fx/boot/LoadingOverlay.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/CanvasScaler.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/boot/BootLoadingPanel.h"
#include "fx/boot/LoadingOverlayFade.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// Above every screen and popup of the game.
constexpr int kOverlaySortingOrder = 1000;
// Length of the whole timeline, hold included: the fade itself takes 0.9 - 0.15 = 0.75 seconds.
constexpr float kFadeSeconds = 0.9f;
// Fully covering for a moment, so the first frames of the scene are never half seen.
constexpr float kHoldSeconds = 0.15f;
const engine::Color kBackground{0.11f, 0.07f, 0.19f, 1.0f};
const engine::Color kTitle{1.0f, 0.86f, 0.35f, 1.0f};

// Adds the RectTransform itself, so it is meant for an object that has just been created.
engine::RectTransform* stretched(GameObject* go) {
    auto* rect = go->addComponent<engine::RectTransform>();
    rect->stretchToParent();
    return rect;
}

} // namespace

BootLoadingPanel* buildLoadingOverlay(GameObject* parent) {
    GameObject* root = GameObject::create("LoadingOverlay", parent);
    stretched(root);
    auto* canvas = root->addComponent<engine::Canvas>();
    canvas->sortingOrder = kOverlaySortingOrder;
    canvas->overrideSorting = true; // also when hung under another canvas
    auto* scaler = root->addComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {540, 960};
    scaler->matchWidthOrHeight = 0.5f;
    auto* group = root->addComponent<engine::CanvasGroup>();

    GameObject* background = GameObject::create("Background", root);
    stretched(background);
    background->addComponent<engine::Image>()->setColor(kBackground);

    GameObject* title = GameObject::create("Title", root);
    auto* titleRect = title->addComponent<engine::RectTransform>();
    titleRect->setAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    // The anchors span the parent's full width, so the width here is relative: on a 540 wide
    // parent the title is 500 wide. The height is absolute, as both anchors lie at 0.5.
    titleRect->setSizeDelta({-40.0f, 120.0f});
    titleRect->setAnchoredPosition({0.0f, 40.0f});
    auto* text = title->addComponent<engine::Text>();
    text->setText("Snorvy Quest");
    text->fontSize = 56;
    text->fontStyle = engine::FontStyle::Bold;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->setColor(kTitle);
    // The title takes no taps; the background behind it covers the whole screen.
    text->raycastTarget = false;

    auto* animator = root->addComponent<SimpleAnimator>();
    animator->duration = kFadeSeconds;
    auto* fade = root->addComponent<LoadingOverlayFade>();
    fade->group = group;
    // Alpha stays 1 from 0 to 0.15 seconds and reaches 0 at 0.9, which is also the animator's
    // duration. The two must agree, or the root would be destroyed before the fade is complete or
    // linger after it.
    fade->alpha = engine::AnimationCurve{
        {0.0f, 1.0f, 0.0f, 0.0f}, {kHoldSeconds, 1.0f, 0.0f, 0.0f}, {kFadeSeconds, 0.0f, 0.0f, 0.0f}};

    auto* panel = root->addComponent<BootLoadingPanel>();
    panel->fadeAnimation = animator;
    panel->rootUIObjectToDestroy = root;
    return panel;
}

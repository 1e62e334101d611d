/*
 * Turns pointer events and the interactable flags into one selection state and tints the target
 * graphic for it. The pointer handlers and setInteractable() change flags and call applyState() at
 * once, while update() compares the state with the one last applied and so catches changes in the
 * canvas groups. onDisable() drops the pointer flags and the tint, and onEnable() applies the
 * state again without a fade.
 */
#include "engine/core/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/Graphic.h"

namespace engine {

void Selectable::setInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Otherwise a press held while the element is turned off would show as pressed again once it
    // is turned back on.
    if (!value) pointerDown_ = false;
    applyState(false);
}

bool Selectable::isInteractable() const {
    return interactable_ && CanvasGroup::interactableFor(gameObject());
}

// The order sets the priority: disabled hides a press, and a press counts only while the pointer
// is inside, so sliding off a held element shows Normal.
SelectionState Selectable::currentSelectionState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::awake() {
    if (!targetGraphic) targetGraphic = Handle<Graphic>(getComponent<Graphic>());
}

void Selectable::onEnable() {
    applyState(true);
}

void Selectable::onDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    if (Graphic* g = targetGraphic.get(); g && transition == SelectableTransition::ColorTint)
        g->crossFadeColor(Color::white, 0, true, true);
    applied_ = false;
}

void Selectable::update() {
    // Canvas groups above may change at any time; follow them.
    if (currentSelectionState() != shown_ || !applied_) applyState(!applied_);
}

void Selectable::applyState(bool instant) {
    SelectionState s = currentSelectionState();
    // Recorded before the early returns, so update() does not come back here every frame when
    // there is no tint or graphic.
    shown_ = s;
    applied_ = true;
    if (transition != SelectableTransition::ColorTint) return;
    Graphic* g = targetGraphic.get();
    if (g == nullptr) return;
    Color c = colors.normalColor;
    switch (s) {
    case SelectionState::Highlighted:
        c = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = colors.pressedColor;
        break;
    case SelectionState::Selected:
        c = colors.selectedColor;
        break;
    case SelectionState::Disabled:
        c = colors.disabledColor;
        break;
    case SelectionState::Normal:
        break;
    }
    g->crossFadeColor(c * colors.colorMultiplier, instant ? 0 : colors.fadeDuration, true, true);
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pointerDown_ = true;
    // Set here too, so that a press with no earlier enter event still shows as Pressed.
    pointerInside_ = true;
    applyState(false);
}

void Selectable::onPointerUp(PointerEventData&) {
    pointerDown_ = false;
    applyState(false);
}

void Selectable::onPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    applyState(false);
}

void Selectable::onPointerExit(PointerEventData&) {
    pointerInside_ = false;
    applyState(false);
}

} // namespace engine

/*
 * Passes clicks on to the listeners only while enabled and interactable.
 */
#include "engine/core/ui/Button.h"

namespace engine {

void Button::onPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick_.invoke();
}

} // namespace engine

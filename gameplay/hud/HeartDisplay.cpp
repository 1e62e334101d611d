/*
 * Picks which of seven heart objects is visible, with handles that hold no object skipped.
 */
#include "gameplay/hud/HeartDisplay.h"

namespace {

void show(const engine::Handle<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* o = object.get()) o->setActive(visible);
}

} // namespace

void HeartDisplay::hide() {
    for (const auto* state :
         {&fullStandard, &fullSpecial, &emptyStandard, &partial1, &partial2, &partial3, &partial4})
        show(*state, false);
}

// Leaves the other states as they are; only showStandard() clears them first.
void HeartDisplay::showSpecial() {
    show(fullSpecial, true);
}

void HeartDisplay::showStandard(float fillvalue) {
    hide();
    // Each test relies on those before it having failed: 0.5 passes the 0.4 bound and shows
    // partial2, 0.85 falls through to partial4.
    if (fillvalue < 0.05f)
        show(emptyStandard, true);
    else if (fillvalue >= 0.999f)
        show(fullStandard, true);
    else if (fillvalue < 0.4f)
        show(partial1, true);
    else if (fillvalue < 0.6f)
        show(partial2, true);
    else if (fillvalue < 0.8f)
        show(partial3, true);
    else
        show(partial4, true);
}

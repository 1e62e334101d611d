/*
 * Changes the panel's resting position on narrow screens each time a move in is announced.
 */
#include "ui/screen/iPadAspectShifter.h"

#include "engine/core/GameObject.h"
#include "ui/panels/PanelMover.h"
#include "ui/screen/ScreenFacts.h"

iPadAspectShifter::iPadAspectShifter() {
    handle("panelWillMoveIn", &iPadAspectShifter::panelWillMoveIn);
}

void iPadAspectShifter::panelWillMoveIn() {
    // With this limit a 9:16 screen (0.5625) is shifted and a 3:4 one (0.75) is not.
    if (screenfacts::aspect() > 0.65f) return;
    if (PanelMover* panel = getComponent<PanelMover>()) panel->showPosition = {0, yOffset, 0};
}

/*
 * Answers panelWillMoveIn by refreshing the LocalizedUIText components under the panel;
 * LocalizedUIDynamicText is a separate type and is not refreshed here.
 */
#include "ui/text/LocalisedOnMoveIn.h"

#include "engine/core/GameObject.h"
#include "ui/text/LocalizedUIText.h"

LocalisedOnMoveIn::LocalisedOnMoveIn() {
    handle("panelWillMoveIn", &LocalisedOnMoveIn::panelWillMoveIn);
}

void LocalisedOnMoveIn::panelWillMoveIn() {
    for (LocalizedUIText* text : getComponentsInChildren<LocalizedUIText>(true))
        text->updateText();
}

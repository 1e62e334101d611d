#pragma once
// Fills a panel's localised texts as the panel arrives. Panels are built and booted before the
// language has loaded, so their texts are built switched off (a text looked up then would be
// reported as missing) and are filled here instead.

#include "engine/core/Component.h"

class LocalisedOnMoveIn : public engine::Component {
public:
    LocalisedOnMoveIn();
    void panelWillMoveIn();
};

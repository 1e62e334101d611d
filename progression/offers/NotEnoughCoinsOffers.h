#pragma once
// On the not-enough-coins popup: as it arrives, after NotEnoughCoinsPanel has read its context,
// the first coin-shop tile returns to the context's screen and the first coins-for-a-video tile
// plays the context's ad placement.

#include "engine/core/Component.h"

class NotEnoughCoinsOffers : public engine::Component {
public:
    NotEnoughCoinsOffers();
    void panelWillMoveIn();
};

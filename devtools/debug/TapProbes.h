#pragma once
// Tap probes for checking that touches arrive where they should.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ui/EventHandlers.h"

class SpinningFilledImage;

// Logs "Tapped!" for each click on its object.
class TapTester : public engine::Component, public engine::PointerClickHandler {
public:
    void onPointerClick(engine::PointerEventData& event) override;
};

// A press on its object tries a tap on the dial it names (the timing toy of the effects).
class TapToTryHit : public engine::Component, public engine::PointerDownHandler {
public:
    engine::Handle<SpinningFilledImage> spinner;
    void onPointerDown(engine::PointerEventData& event) override;
};

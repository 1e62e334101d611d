#pragma once
// The device's back key (the Escape key; on Android the back button). One handler in the scenes
// tries, in order: a panel's own back button, the shared close button, an open confirmation,
// and finally asks whether to quit from the title or quest screens.

#include "engine/core/Component.h"

// On a UI button of a panel that the back key should press.
class BackButtonPanelControl : public engine::Component {
public:
    // Taps the button on this object when it is active, enabled and interactable.
    bool handleBackButton();
};

class BackButtonHandler : public engine::Component {
public:
    void update() override;
    void handleBackButton();
};

// Marks the back button artwork; it has no behaviour.
class BackButton : public engine::Component {};

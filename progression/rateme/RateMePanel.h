#pragma once
// The rate-me question ("RateMePanel"), opened from the rate-us tile: rate now (the store's page,
// and the coins when the player comes back), no thanks (never asked again), or later (the close
// button: asked again in 36 hours).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class RateMePanel : public engine::Component {
public:
    static constexpr const char* panelName = "RateMePanel";

    engine::Handle<engine::Text> message;

    RateMePanel();

    void panelWillMoveIn();
    void rateButtonWasPressed();
    void declineButtonWasPressed();
    void laterButtonWasPressed();

private:
    void leave();
    bool answered = false;
};

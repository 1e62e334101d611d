#pragma once
// "ContinuePanel": a failed run may go on from where it stopped, or end on the game over screen.
// Its offers (continue for a video, for coins) sit in `specials`, an offer row.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}
class SimpleAnimator;

class ContinuePanel : public engine::Component {
public:
    engine::Handle<SimpleAnimator> moveInAnimation;
    engine::Handle<engine::GameObject> specials;
    bool buttonWasPressed = false;

    ContinuePanel();

    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();
    void continueWasPressed();
    void cancelWasPressed();
};

#pragma once
// The log-in prompt (UI group "FacebookNotLoggedInPanel"): a log-in button with a text for a
// player who never logged in and another for one who has. Once logged in it moves on to the
// friends screen.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}
class SimpleAnimator;

class FacebookNotLoggedInPanel : public engine::Component {
public:
    engine::Handle<SimpleAnimator> moveInAnimation;
    engine::Handle<engine::GameObject> notLoggedInStuff;
    engine::Handle<engine::GameObject> notLoggedInStuffFirstTime;

    FacebookNotLoggedInPanel();

    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();
    void updateDisplay();
    void loginButtonWasPressed();
    void showFail();

private:
    bool loggingIn_ = false;
};

#pragma once
// A menu button that switches the autotest bot on; it removes itself from builds that do not
// show it ("showAutoplayerButton").

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class StartAutotestButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> autoplayerButton;

    StartAutotestButton();
    void panelWillMoveIn();
    void buttonWasPressed();
};

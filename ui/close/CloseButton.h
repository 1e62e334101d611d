#pragma once
// The UI's one shared close button, drawn above the panels. A shown panel switches it on; a press
// returns to the screen that called the current one (or to the main group), after a yes/no
// confirmation when a confirm key is set.

#include "engine/core/Handle.h"
#include "foundation/singletons/SingletonComponent.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

class CloseButton : public SingletonComponent<CloseButton> {
public:
    // The visible button; its active flag is the button's visibility.
    engine::Handle<engine::GameObject> closeButton;
    std::string confirmTextKey; // empty: close without asking
    std::string warningTextKey;

    // Hiding forgets both keys, whatever is passed.
    static void show(bool visible, std::string_view confirmTextKey = {},
                     std::string_view warningTextKey = {});
    static void shiftPositionInHierarchy();
    static bool isShowing();
    static bool canHandleBackButton();

    void closeButtonWasPressed();
    void goBackWasPressed();
    void goBackNoAd();

private:
    static void closeAction();
};

// On a panel: the close button is shown, with this panel's confirm key, while the panel is.
class CloseButtonPanelControl : public engine::Component {
public:
    std::string closeConfirmKey;

    CloseButtonPanelControl();
    void panelWillMoveIn();
    void panelWillMoveOut();
};

#pragma once
// A full-screen message on the panel "FullScreenMessage", dismissed by a tap once its intro has
// played; its completion runs after the panel has left the screen.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/popups/IntroAnimation.h"
#include "ui/popups/PopupContext.h"

#include <any>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

class FullScreenMessage : public engine::Component {
public:
    static constexpr std::string_view panelName = "FullScreenMessage";

    engine::Handle<engine::Text> content;
    // Unset: taps count as soon as the panel has arrived.
    IntroAnimation moveInAnimation;
    PopupAction completion;
    bool closeButtonWasShowing = false;
    bool debounce = false; // taps are ignored while set

    FullScreenMessage();

    static void showMessage(std::string_view contentKey, PopupAction completion);

    void setPanelContext(const std::any& context);
    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();
    void panelDidMoveOut();
    void panelDidTap();

private:
    std::string closeConfirmKey_;
    std::string closeWarningKey_;
};

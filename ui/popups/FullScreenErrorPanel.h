#pragma once
// A full-screen error on the panel "FullScreenError", dismissed by a tap; its completion runs at
// the first tap, while the panel starts to leave.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/popups/PopupContext.h"

#include <any>
#include <string_view>

namespace engine {
class Text;
}

class FullScreenErrorPanel : public engine::Component {
public:
    static constexpr std::string_view panelName = "FullScreenError";

    engine::Handle<engine::Text> errorText;
    PopupAction completion;
    bool panelWasTapped = false;

    FullScreenErrorPanel();

    static void showErrorPanel(std::string_view errorLocKey, PopupAction completion);
    static void showGameCenterError(PopupAction completion);
    static void showGooglePlayGamesError(PopupAction completion);

    void setPanelContext(const std::any& context);
    void panelDidTap();
};

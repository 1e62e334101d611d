#pragma once
// The yes/no confirmation, on the panel "AreYouSure": a question with up to three placeholders, an
// optional warning line and two buttons whose labels may be chosen per question. It also answers
// the close button's and the back key's confirmations.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/popups/PopupContext.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class LocalizedUIDynamicText;

class AreYouSurePopup : public engine::Component {
public:
    using Key = std::optional<std::string>;
    static constexpr std::string_view panelName = "AreYouSure";

    engine::Handle<LocalizedUIDynamicText> content;
    engine::Handle<engine::GameObject> warningArea;
    engine::Handle<engine::Text> warningText;
    engine::Handle<engine::Text> yesButtonText;
    std::string defaultYesTextKey = "popup_yes";
    engine::Handle<engine::Text> noButtonText;
    std::string defaultNoTextKey = "popup_no";
    PopupAction yesAction;
    PopupAction noAction;
    bool wasCloseShowing = false;

    AreYouSurePopup();

    static void showAreYouSure(std::string_view contentKey, PopupAction yesAction, PopupAction noAction);
    static void showAreYouSure(std::string_view contentKey, Key replacement1, Key replacement2,
                               Key replacement3, PopupAction yesAction, PopupAction noAction);
    static void showAreYouSure(std::string_view contentKey, Key replacement1, Key replacement2,
                               Key replacement3, Key warningKey, PopupAction yesAction, PopupAction noAction);
    static void showAreYouSure(std::string_view contentKey, Key replacement1, Key replacement2,
                               Key replacement3, Key warningKey, Key yesTextKey, Key noTextKey,
                               PopupAction yesAction, PopupAction noAction);
    // The context the full form hands the panel: the optional keys only when given.
    static PopupContext makeContext(std::string_view contentKey, Key replacement1, Key replacement2,
                                    Key replacement3, Key warningKey, Key yesTextKey, Key noTextKey,
                                    PopupAction yesAction, PopupAction noAction);

    // Makes this popup the one that answers the close button's and the back key's confirmations.
    static void answerConfirmations();

    void setPanelContext(const std::any& theContext);
    void yesButtonWasPressed();
    void noButtonWasPressed();
    // Answers with the no button.
    bool handleBackButton();
    // On screen or arriving, and not answered yet.
    bool isAsking() const;

private:
    void answer(bool yes);
    // What the close button showed before the popup hid it, to put back afterwards.
    std::string closeConfirmKey_;
    std::string closeWarningKey_;
    // Set by the first answer to a question: a second tap while the popup slides out is no answer.
    bool answered_ = true;
};

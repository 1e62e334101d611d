#pragma once
// The panel "SupportCodePanel", where the player types a code from customer support. Redeem (or
// Return in the field) hands it to the same flow as a code from a link: the wait message, the
// grants, the verdict.
//
// Codes are letters, digits and "-", at most maxCodeLength; blanks around a pasted code go.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <string_view>

namespace engine {
class InputField;
}

class SupportCodePanel : public engine::Component {
public:
    static constexpr const char* panelName = "SupportCodePanel";
    static constexpr int maxCodeLength = 32;

    engine::Handle<engine::InputField> codeField;

    SupportCodePanel();

    void panelWillMoveIn();
    void panelDidMoveIn();
    void redeemWasPressed();

    // The field's validator: a code character as it is, anything else dropped.
    static char32_t codeCharacter(char32_t c);

private:
    bool sent_ = false;
};

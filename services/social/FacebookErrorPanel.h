#pragma once
// The popup "FacebookError" after a failed or cancelled log-in; a tap closes it and runs its
// completion, once.

#include "engine/core/Component.h"

#include <any>
#include <functional>

class FacebookErrorPanel : public engine::Component {
public:
    static constexpr const char* panelName = "FacebookError";

    std::function<void()> completion;
    bool debounce = false;

    FacebookErrorPanel();

    static void showErrorPanel(std::function<void()> completion);
    void setPanelContext(const std::any& context);
    void panelDidTap();
};

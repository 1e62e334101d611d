#pragma once
// The two panels that tell the player a rewarded video paid nothing: "AdUnavailableError" (no
// video became ready in time) and "AdSkippedError" (the video closed before its end). A tap
// hides the panel; the completion given when it was shown runs once the panel has moved out.

#include "engine/core/Component.h"

#include <any>
#include <functional>
#include <string_view>

class AdErrorPanelBase : public engine::Component {
public:
    using Completion = std::function<void()>;

    Completion completion;
    bool debounce = false;

    AdErrorPanelBase();

    void setPanelContext(const std::any& context);
    void panelDidTap();
    void panelDidMoveOut();

protected:
    virtual std::string_view panelName() const = 0;
    virtual std::string_view className() const = 0;
    // Shows the named panel; with no interface to show it on, the completion runs at once so the
    // ad flow still ends.
    static void showErrorPanel(std::string_view panelName, Completion completion);
};

class AdUnavailableErrorPanel : public AdErrorPanelBase {
public:
    static constexpr std::string_view panelNameValue = "AdUnavailableError";
    static void showAdUnavailableError(Completion completion);

protected:
    std::string_view panelName() const override { return panelNameValue; }
    std::string_view className() const override { return "AdUnavailableErrorPanel"; }
};

class AdSkippedErrorPanel : public AdErrorPanelBase {
public:
    static constexpr std::string_view panelNameValue = "AdSkippedError";
    static void showAdSkippedError(Completion completion);

protected:
    std::string_view panelName() const override { return panelNameValue; }
    std::string_view className() const override { return "AdSkippedErrorPanel"; }
};

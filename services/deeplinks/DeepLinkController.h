#pragma once
// Support codes that arrive as links with the game's own scheme ("snorvy://redeem?code=ABC123").
// The platform side leaves the whole link in the preference store under "tarvelurl" or "url";
// at boot and on every return from the background the controller looks for it, takes the code
// out, hands it to the code redeemer and walks the player through a wait message and a verdict.
//
// Any program can open such a link, so only a link of the configured scheme ("CustomURLScheme",
// compared without case as schemes are; none configured accepts nothing) is read, and the code is the value
// of its "code" query field. Links and codes are logged only in part.

#include "foundation/boot/BootableComponent.h"
#include "services/support/SupportCodeStatus.h"
#include "state/pause/IPauseable.h"

#include <optional>
#include <string>
#include <string_view>

class DeepLinkController : public BootableComponent, public IPauseable {
public:
    static constexpr std::string_view schemeKey = "CustomURLScheme";
    static constexpr std::string_view linkKey = "tarvelurl";
    static constexpr std::string_view fallbackLinkKey = "url";

    bool codeCheckCompleted = false;
    bool userContinueCompleted = false;
    SupportCodeStatus returnedStatus = SupportCodeStatus::unknown;

    void bootstrap(Completion completion) override;
    void onDestroy() override;
    void prepareForPause() override {}
    void appDidReturnFromPause() override { getURI(); }

    // True when a code was taken out of a link.
    bool getURI();
    // Redeems a code (from a link, or typed in) with the wait message and the verdict; false when
    // the scene has no code redeemer.
    bool redeemCode(const std::string& code);
    void continueButtonWasPressed();
    void supportCodeDidReturn(SupportCodeStatus status);
    void checkForDone();
    void showFinalMessage();

    enum class LinkProblem { none, wrongScheme, noCode };
    struct ParsedLink {
        LinkProblem problem = LinkProblem::none;
        std::string code;
    };
    // The code of a link of the scheme ("snorvy" or "snorvy://" both name the scheme snorvy).
    static ParsedLink parseLink(std::string_view link, std::string_view scheme);
    // The link as the log shows it: its code masked.
    static std::string maskedLink(std::string_view link);
    static std::string_view verdictKey(SupportCodeStatus status);

private:
    bool registeredForPauses_ = false;
};

/*
 * Fills the credits text at the first move-in that finds a label and leaves it alone afterwards.
 * The flag is set last, so a move-in without a label is simply tried again next time.
 */
#include "progression/screens/CreditsPanel.h"

#include "engine/core/ui/Text.h"
#include "foundation/config/EnvironmentController.h"
#include "progression/config/ProgressionTuningKeys.h"
#include "progression/screens/ScreenHooks.h"

namespace {

void replaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

CreditsPanel::CreditsPanel() {
    handle("panelWillMoveIn", &CreditsPanel::panelWillMoveIn);
}

void CreditsPanel::panelWillMoveIn() {
    if (hasReplaced_) return;
    engine::Text* label = creditsText.get();
    if (!label) return;
    std::string text = creditsAsset;
    replaceAll(text, "<1>", EnvironmentController::stringForKey(kBundleVersionKey, ""));
    const auto& groups = ScreenHooks::current().allTestValues;
    // Without the hook "<2>" is replaced by nothing, so the raw placeholder does not show.
    replaceAll(text, "<2>", groups ? groups() : std::string());
    label->setText(text);
    hasReplaced_ = true;
}

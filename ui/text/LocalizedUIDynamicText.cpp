/*
 * Looks a key up in the current language, fills its placeholders and sets text, font and direction
 * on the element. Activation, the language notification and new replacements all lead to
 * updateText. For a right-to-left language it also books reorderLines for a moment later, once the
 * element has been laid out.
 */
#include "ui/text/LocalizedUIDynamicText.h"

#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/timing/AnimationHelper.h"
#include "ui/bus/UiMessages.h"
#include "ui/text/LocalisedLookup.h"
#include "ui/text/RightToLeftLines.h"
#include "ui/text/TextTarget.h"

namespace {

// The search resumes behind the inserted text, so a replacement that contains its own placeholder
// is not expanded again and the loop ends. The placeholder must not be empty, since an empty one
// would match forever.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
} // namespace

std::string LocalizedUIDynamicText::replaced(std::string text, const std::optional<std::string>& rep1,
                                             const std::optional<std::string>& rep2,
                                             const std::optional<std::string>& rep3) {
    // "<1> of <2>" with "3" and "10" becomes "3 of 10". With "<2>" as the first replacement it
    // becomes "<2> of <2>" and then "10 of 10".
    replaceAll(text, "<1>", rep1.value_or(""));
    replaceAll(text, "<2>", rep2.value_or(""));
    replaceAll(text, "<3>", rep3.value_or(""));
    return text;
}

void LocalizedUIDynamicText::awake() {
    engine::Handle<LocalizedUIDynamicText> self(this);
    NotificationServer::instance().addObserver(this, kLanguageDidUpdateNotification, [self] {
        if (LocalizedUIDynamicText* t = self.get()) t->updateText();
    });
}

void LocalizedUIDynamicText::onEnable() {
    updateText();
}

void LocalizedUIDynamicText::onDestroy() {
    NotificationServer::instance().removeObserver(this, kLanguageDidUpdateNotification);
}

void LocalizedUIDynamicText::updateReplacements(std::optional<std::string> rep1,
                                                std::optional<std::string> rep2,
                                                std::optional<std::string> rep3) {
    // All three are stored before the refresh, so the element does not show a mix of old and new
    // values.
    replacement1 = std::move(rep1);
    replacement2 = std::move(rep2);
    replacement3 = std::move(rep3);
    updateText();
}

void LocalizedUIDynamicText::updateText() {
    stopAllRoutines();
    // Without a controller there is nothing to look up, and the element keeps what it shows.
    if (LocalizationController::instanceIfPresent() == nullptr) return;
    engine::Text* text = textTarget(*this, myText);
    if (text == nullptr) return;
    const std::optional<std::string> found = localisedText(key);
    // The not-found text skips the replacements, so a key that itself contains "<1>" is reported
    // unaltered.
    text->setText(found ? replaced(*found, replacement1, replacement2, replacement3) : notFoundText(key));
    text->font = LocalizationController::currentFont();
    const bool rtl = LocalizationController::layoutDirection() == LocalizedLanguageDirection::RightToLeft;
    rightToLeft::applyDirection(*text, rtl);
    // updateReplacements may be called while the component is inactive. The delayed step is then
    // left out, and onEnable books it by running updateText again.
    if (rtl && isActiveAndEnabled()) {
        engine::Handle<LocalizedUIDynamicText> self(this);
        AnimationHelper::playAfterDelay(this, rightToLeft::reorderDelay, [self] {
            if (LocalizedUIDynamicText* t = self.get()) t->reorderLines();
        });
    }
}

void LocalizedUIDynamicText::reorderLines() {
    engine::Text* text = textTarget(*this, myText);
    if (text == nullptr) return;
    text->setText(rightToLeft::reorderedText(*text));
}

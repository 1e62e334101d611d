/*
 * Puts the current language's text for a key on the element, with the matching font and direction.
 * Activation, the language notification and outside callers such as LocalisedOnMoveIn all go
 * through updateText. In a right-to-left language reorderLines follows after a short delay and
 * logs the lines as the element broke them.
 */
#include "ui/text/LocalizedUIText.h"

#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "ui/bus/UiMessages.h"
#include "ui/text/LocalisedLookup.h"
#include "ui/text/RightToLeftLines.h"
#include "ui/text/TextTarget.h"

namespace {

void generatorLog(std::string_view line) {
    TDebug::Log("GENERATOR1: " + std::string(line));
}
} // namespace

void LocalizedUIText::awake() {
    engine::Handle<LocalizedUIText> self(this);
    NotificationServer::instance().addObserver(this, kLanguageDidUpdateNotification, [self] {
        if (LocalizedUIText* t = self.get()) t->updateText();
    });
}

void LocalizedUIText::onEnable() {
    updateText();
}

void LocalizedUIText::onDestroy() {
    NotificationServer::instance().removeObserver(this, kLanguageDidUpdateNotification);
}

void LocalizedUIText::updateText() {
    // Tested before the routines are stopped, so a call without a controller changes nothing, not
    // even a delayed step already booked.
    if (LocalizationController::instanceIfPresent() == nullptr) return;
    stopAllRoutines();
    engine::Text* text = textTarget(*this, myText);
    if (text == nullptr) return;
    const std::optional<std::string> found = localisedText(key);
    // A key with an empty translation shows nothing, while a missing key shows "NOT FOUND: " and
    // the key.
    text->setText(found ? *found : notFoundText(key));
    text->font = LocalizationController::currentFont();
    const bool rtl = LocalizationController::layoutDirection() == LocalizedLanguageDirection::RightToLeft;
    rightToLeft::applyDirection(*text, rtl);
    // An inactive component gets text, font and direction now, and its delayed step when onEnable
    // refreshes it.
    if (rtl && isActiveAndEnabled()) {
        engine::Handle<LocalizedUIText> self(this);
        AnimationHelper::playAfterDelay(this, rightToLeft::reorderDelay, [self] {
            if (LocalizedUIText* t = self.get()) t->reorderLines();
        });
    }
}

void LocalizedUIText::reorderLines() {
    engine::Text* text = textTarget(*this, myText);
    if (text == nullptr) return;
    // Reads the element's text at this moment and not a copy from the refresh, so a late call
    // cannot bring an older text back.
    text->setText(rightToLeft::reorderedText(*text, &generatorLog));
}

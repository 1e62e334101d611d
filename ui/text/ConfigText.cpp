/*
 * Shows a configuration value in a text, once at start and again whenever the game-will-begin
 * notification arrives. awake adds the observer and onDestroy removes it under the same owner and
 * name, so the two must stay matched.
 */
#include "ui/text/ConfigText.h"

#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "ui/bus/UiMessages.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/text/LocalisedLookup.h"
#include "ui/text/TextTarget.h"

void ConfigText::awake() {
    engine::Handle<ConfigText> self(this);
    NotificationServer::instance().addObserver(this, kGameWillBeginNotification,
                                               [self](const std::any& note) {
                                                   if (ConfigText* t = self.get()) t->updateText(note);
                                               });
}

void ConfigText::start() {
    updateText({});
}

void ConfigText::onDestroy() {
    NotificationServer::instance().removeObserver(this, kGameWillBeginNotification);
}

void ConfigText::updateText(const std::any&) {
    engine::Text* text = textTarget(*this, myText);
    if (text == nullptr) return;
    // The lookup uses the lower-cased key, while the fallback text gets the key as it was written.
    const std::optional<std::string> value = EnvironmentController::stringForKey(asciiLowercase(key));
    text->setText(value ? *value : notFoundText(key));
    // Set on each update, so the text also picks up a font that has changed since the last one.
    text->font = LocalizationController::currentFont();
}

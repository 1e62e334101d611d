/*
 * Keeps the number and its font apart: setCurrencyValue writes digits, while start and the
 * language observer set the font, so they can run in either order without undoing each other. The
 * observer added in awake is removed in onDestroy under the same notification name.
 */
#include "ui/text/LocalizedUICurrency.h"

#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "ui/bus/UiMessages.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/text/TextTarget.h"

#include <string>

void LocalizedUICurrency::awake() {
    // The callback goes through a handle, so a notification that finds the component gone does
    // nothing.
    engine::Handle<LocalizedUICurrency> self(this);
    NotificationServer::instance().addObserver(this, kLanguageDidChangeNotification,
                                               [self](const std::any& note) {
                                                   if (LocalizedUICurrency* t = self.get())
                                                       t->updateText(note);
                                               });
}

void LocalizedUICurrency::start() {
    if (engine::Text* text = textTarget(*this, myText)) text->font = LocalizationController::currentFont();
}

void LocalizedUICurrency::onDestroy() {
    NotificationServer::instance().removeObserver(this, kLanguageDidChangeNotification);
}

void LocalizedUICurrency::updateText(const std::any&) {
    if (engine::Text* text = textTarget(*this, myText)) text->font = LocalizationController::currentFont();
}

// No grouping or currency sign is added: 1234567 shows as "1234567" and -50 as "-50".
void LocalizedUICurrency::setCurrencyValue(int64_t theAmount) {
    if (engine::Text* text = textTarget(*this, myText)) text->setText(std::to_string(theAmount));
}

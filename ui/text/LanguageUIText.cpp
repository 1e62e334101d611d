#include "ui/text/LanguageUIText.h"

#include "engine/core/ui/Text.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/text/LocalisedLookup.h"
#include "ui/text/TextTarget.h"

void LanguageUIText::start() {
    if (automaticUpdate) updateText();
}

void LanguageUIText::onEnable() {
    if (automaticUpdate) updateText();
}

void LanguageUIText::updateText() {
    engine::Text* text = textTarget(*this, myText);
    if (text == nullptr) return;
    text->font = LocalizationController::fontForLanguage(language);
    std::string content = LocalizationController::stringForKeyInLanguage(key, language);
    text->setText(content.empty() ? notFoundText(key) : std::move(content));
}

void LanguageUIText::setTextContent(std::string_view content) {
    if (engine::Text* text = textTarget(*this, myText)) text->setText(std::string(content));
}

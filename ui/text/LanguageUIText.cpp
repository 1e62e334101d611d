/*
 * Shows a key in the element's own fixed language and that language's font, whatever the current
 * language is. No language notification is observed, so a refresh comes from start or onEnable
 * while automaticUpdate is set, or from the owner.
 */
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
    // An empty text is a text: only a missing key shows as not found.
    std::optional<std::string> content = LocalizationController::textForKeyInLanguage(key, language);
    text->setText(content ? std::move(*content) : notFoundText(key));
}

// Changes the text alone; the font stays as the last updateText or the scene left it.
void LanguageUIText::setTextContent(std::string_view content) {
    if (engine::Text* text = textTarget(*this, myText)) text->setText(std::string(content));
}

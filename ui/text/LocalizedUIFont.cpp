/*
 * Sets the element's font to the current interface font and leaves its text alone.
 */
#include "ui/text/LocalizedUIFont.h"

#include "engine/core/ui/Text.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/text/TextTarget.h"

void LocalizedUIFont::updateText() {
    if (engine::Text* text = textTarget(*this, myText)) text->font = LocalizationController::currentFont();
}

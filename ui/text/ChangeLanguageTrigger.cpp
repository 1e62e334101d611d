/*
 * Hands the button's language to the localisation controller as a user request; without a
 * controller nothing happens.
 */
#include "ui/text/ChangeLanguageTrigger.h"

#include "ui/localisation/LocalizationController.h"

void ChangeLanguageTrigger::changeMyLanguage() {
    if (LocalizationController* controller = LocalizationController::instance())
        controller->userRequestLanguageChange(language);
}

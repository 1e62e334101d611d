#pragma once
// The action of a language button: switches the game to the button's language.

#include "engine/core/Component.h"
#include "ui/localisation/Language.h"

class ChangeLanguageTrigger : public engine::Component {
public:
    Language language = Language::English;

    void changeMyLanguage();
};

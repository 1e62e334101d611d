#pragma once
// The languages the game ships, as data/localisation/ lists them: languages.json names the
// supported languages (the first is the fallback) and their text files, fonts.json the font
// files that draw each language, the interface font and the fonts screens ask for by name
// ("named": registered with the engine under their names, e.g. "SnorvyDisplay"). Scene builders hand the result to the
// localisation controller.

#include "ui/localisation/LocalizationController.h"

#include <string>
#include <string_view>

namespace ShippedLanguages {

// The localisation folder of the game's data.
std::string folder();

// Fills the controller's scene data from the folder. False (and a logged reason) when a list is
// missing or unreadable; whatever could be read is applied.
bool applyTo(LocalizationController& controller, std::string_view folder);
bool applyTo(LocalizationController& controller);

} // namespace ShippedLanguages

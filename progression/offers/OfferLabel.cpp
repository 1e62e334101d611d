/*
 * Looks up the key's localised text, puts the optional replacement into it and writes the result
 * to the label; an empty label handle ends the call before any lookup.
 */
#include "progression/offers/OfferLabel.h"

#include "engine/core/ui/Text.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/text/LocalizedUIDynamicText.h"

namespace offerlabel {

void set(const engine::Handle<engine::Text>& label, std::string_view key,
         std::optional<std::string> replacement1) {
    engine::Text* text = label.get();
    if (text == nullptr) return;
    text->setText(LocalizedUIDynamicText::replaced(LocalizationController::stringForKey(key), replacement1,
                                                   std::nullopt, std::nullopt));
}

} // namespace offerlabel

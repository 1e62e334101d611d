/*
 * Formats an amount with a FastLossyDoubleToString and switches the labels to match: each path
 * sets the texts it needs and the visibility of all three labels, so nothing remains from the
 * previous amount.
 */
#include "ui/numbers/BigNumberDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"

namespace {

void show(const engine::Handle<engine::Text>& label, bool visible) {
    if (engine::Text* text = label.get()) text->gameObject()->setActive(visible);
}

void put(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->setText(text);
}

} // namespace

void BigNumberDisplay::updateBigNumber(double theNumber) {
    // The cutoff is read only here, when the formatter is built.
    if (!fldToString) fldToString = std::make_unique<FastLossyDoubleToString>(valueAloneCutoff, 3);
    fldToString->setDouble(theNumber);

    if (!fldToString->needsName) {
        show(valueLabel, false);
        show(valueLabelAlone, true);
        show(numberNameLabel, false);
        put(valueLabelAlone, fldToString->digits());
        return;
    }
    if (useSingleLabel) {
        put(valueLabelAlone, fldToString->digits());
        show(valueLabelAlone, true);
        show(valueLabel, false);
        show(numberNameLabel, false);
        return;
    }
    // With the default cutoff 12345678 puts 12.345 here and the magnitude's name in
    // numberNameLabel, while 999999 took the first branch as 999,999.
    if (valueLabel.get() != nullptr) {
        put(valueLabel, fldToString->digits());
        put(valueLabelAlone, fldToString->digits());
    }
    put(numberNameLabel, fldToString->numberName());
    show(valueLabelAlone, false);
    show(valueLabel, true);
    show(numberNameLabel, true);
}

#pragma once
// Shows a large amount on up to three labels: the digits alone below the cutoff, or the digits
// beside the magnitude's name above it (or the digits alone again with useSingleLabel).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/numbers/FastLossyDoubleToString.h"

#include <memory>

namespace engine {
class Text;
}

class BigNumberDisplay : public engine::Component {
public:
    engine::Handle<engine::Text> valueLabel;
    engine::Handle<engine::Text> numberNameLabel;
    engine::Handle<engine::Text> valueLabelAlone;
    bool useSingleLabel = false;
    double valueAloneCutoff = 1000000;

    void updateBigNumber(double theNumber);
    // Drops the formatter, so that the next update picks up a changed cutoff.
    void clearFLDTS() { fldToString.reset(); }

    const FastLossyDoubleToString* formatter() const { return fldToString.get(); }

private:
    std::unique_ptr<FastLossyDoubleToString> fldToString;
};

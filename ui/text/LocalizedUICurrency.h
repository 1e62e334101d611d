#pragma once
// Shows a whole number (an amount of currency) in the interface font.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>
#include <cstdint>

namespace engine {
class Text;
}

class LocalizedUICurrency : public engine::Component {
public:
    engine::Handle<engine::Text> myText;

    // Decimal digits, with a leading minus sign when negative.
    void setCurrencyValue(int64_t theAmount);
    // On kLanguageDidChangeNotification: the font again; the number stays.
    void updateText(const std::any& note);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

#pragma once
// Shows the text of a localisation key in the current language, in the interface font. Refreshes
// when activated and on kLanguageDidUpdateNotification.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Text;
}

class LocalizedUIText : public engine::Component {
public:
    std::string key = "game title";
    engine::Handle<engine::Text> myText;

    void updateText();

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void reorderLines();
};

#pragma once
// Shows a key in one fixed language with that language's font: an entry of a language list,
// written in its own language whatever the current one is.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/localisation/Language.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}

class LanguageUIText : public engine::Component {
public:
    std::string key = "game title";
    Language language = Language::English;
    engine::Handle<engine::Text> myText;
    // Clear: the element keeps its scene text until the owner calls updateText or setTextContent.
    bool automaticUpdate = false;

    void updateText();
    void setTextContent(std::string_view content);

protected:
    void start() override;
    void onEnable() override;
};

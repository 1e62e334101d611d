#pragma once
// Shows the text of a localisation key with its placeholders "<1>", "<2>" and "<3>" filled, in the
// interface font. Refreshes when activated, on kLanguageDidUpdateNotification and when its owner
// hands it new replacements.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

class LocalizedUIDynamicText : public engine::Component {
public:
    std::string key = "game title";
    // None removes its placeholder.
    std::optional<std::string> replacement1 = std::string();
    std::optional<std::string> replacement2 = std::string();
    std::optional<std::string> replacement3 = std::string();
    engine::Handle<engine::Text> myText;

    void updateReplacements(std::optional<std::string> rep1, std::optional<std::string> rep2,
                            std::optional<std::string> rep3);
    void updateText();

    // Fills the placeholders in order: a replacement put in by an earlier one is itself subject
    // to the later ones.
    static std::string replaced(std::string text, const std::optional<std::string>& rep1,
                                const std::optional<std::string>& rep2,
                                const std::optional<std::string>& rep3);

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void reorderLines();
};

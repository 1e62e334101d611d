#pragma once
// The credits: the credits text with the build's version and the A/B test groups filled in,
// once per run.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Text;
}

class CreditsPanel : public engine::Component {
public:
    static constexpr const char* panelName = "CreditsPanel";

    engine::Handle<engine::Text> creditsText;
    std::string creditsAsset;

    CreditsPanel();

    void panelWillMoveIn();
    bool hasReplaced() const { return hasReplaced_; }

private:
    bool hasReplaced_ = false;
};

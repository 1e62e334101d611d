#pragma once
// Shows a text from the configuration store, in the interface font. Refreshes before its first
// frame and on kGameWillBeginNotification.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>
#include <string>

namespace engine {
class Text;
}

class ConfigText : public engine::Component {
public:
    std::string key = "game title";
    engine::Handle<engine::Text> myText;

    void updateText(const std::any& note);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

#pragma once
// Puts a text element in the interface font, before its first frame and on every activation.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class LocalizedUIFont : public engine::Component {
public:
    engine::Handle<engine::Text> myText;

    void updateText();

protected:
    void start() override { updateText(); }
    void onEnable() override { updateText(); }
};

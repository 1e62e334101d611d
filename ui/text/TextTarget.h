#pragma once
// The UI text element a text component fills: the one it was given, else the one on its own
// object, found on first use and kept.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ui/Text.h"

inline engine::Text* textTarget(const engine::Component& owner, engine::Handle<engine::Text>& myText) {
    if (engine::Text* text = myText.get()) return text;
    engine::Text* found = owner.getComponent<engine::Text>();
    if (found != nullptr) myText = found;
    return found;
}

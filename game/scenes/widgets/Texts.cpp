#include "game/scenes/widgets/Texts.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/text/LocalizedUIFont.h"
#include "ui/text/LocalizedUIText.h"

#include <algorithm>

using engine::GameObject;

namespace widgets {

namespace {

engine::Text* text(GameObject* parent, std::string name, std::string_view key, const Place& where, int size,
                   engine::Color colour, engine::TextAnchor alignment, bool bold) {
    GameObject* object = box(parent, std::move(name), where);
    auto* t = object->addComponent<engine::Text>();
    t->fontSize = size;
    t->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    t->alignment = alignment;
    t->setColor(colour);
    // Long translations shrink to fit rather than run out of their box.
    t->resizeTextForBestFit = true;
    t->resizeTextMaxSize = size;
    t->resizeTextMinSize = std::max(size * 6 / 10, 18);
    if (!key.empty())
        localise(t, key);
    else
        object->addComponent<LocalizedUIFont>()->myText = t;
    return t;
}

} // namespace

void localise(engine::Text* t, std::string_view key) {
    GameObject* object = t->gameObject();
    auto* localised = object->getComponent<LocalizedUIText>();
    if (!localised) {
        // Added while the object is switched off, so a text made on a screen already showing (a
        // list row) never looks up the default key before it has its own.
        const bool wasActive = object->activeSelf();
        object->setActive(false);
        localised = object->addComponent<LocalizedUIText>();
        localised->key = std::string(key);
        localised->myText = t;
        // Built with the scenes, before any language has loaded, it waits for its panel to move
        // in; built later (a list row made on arrival), it fills itself at once.
        localised->setEnabled(LocalizationController::keyExists(key));
        object->setActive(wasActive);
    }
    localised->key = std::string(key);
    localised->myText = t;
    if (auto* font = object->getComponent<LocalizedUIFont>()) engine::destroyImmediate(font);
}

engine::Text* titleText(GameObject* parent, std::string name, std::string_view key, const Place& where,
                        int size, engine::Color colour) {
    return text(parent, std::move(name), key, where, size, colour, engine::TextAnchor::MiddleCenter, true);
}

engine::Text* bodyText(GameObject* parent, std::string name, std::string_view key, const Place& where,
                       int size, engine::Color colour, engine::TextAnchor alignment) {
    engine::Text* t = text(parent, std::move(name), key, where, size, colour, alignment, false);
    t->lineSpacing = 1.05f;
    return t;
}

engine::Text* numberText(GameObject* parent, std::string name, const Place& where, int size,
                         engine::Color colour, engine::TextAnchor alignment) {
    return text(parent, std::move(name), {}, where, size, colour, alignment, true);
}

} // namespace widgets

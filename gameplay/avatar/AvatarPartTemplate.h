#pragma once
// One avatar part the game offers: its id (the template's name), its picture, and for a body the
// two points where the weapon and the hat hang. Body-local units are picture pixels / 10 (the
// part's renderers draw at 10 pixels a unit), y up from the body's pivot at its feet.

#include "engine/core/Vector.h"

#include <memory>
#include <string>

namespace engine {
class Picture;
}

struct AvatarAttachPoint {
    engine::Vector3 localPosition{0, 0, 0};
    float localRotation = 0; // degrees about the depth axis
};

struct AvatarPartTemplate {
    static constexpr float kPixelsPerUnit = 10;

    std::string name;
    std::shared_ptr<engine::Picture> picture;
    // The picture's point that sits on the part's origin, in 0..1 from its bottom-left corner:
    // a body stands on its feet, a weapon is held at its grip, a hat sits on its brim.
    engine::Vector2 pivot{0.5f, 0.5f};
    // Bodies only: a body without these has no Hero and is refused by the display builders.
    bool hasHero = false;
    AvatarAttachPoint weaponAttach;
    AvatarAttachPoint hatAttach;
};

using AvatarPartTemplatePtr = std::shared_ptr<AvatarPartTemplate>;

#pragma once
// Lets a panel show particle effects inside its own raw image.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class RawImage;
}

class ParticlePanel : public engine::Component {
public:
    // Scene data.
    engine::Handle<engine::RawImage> renderImage;

    // The id of a looping effect, by which it is stopped; none otherwise.
    std::optional<std::string> playEvent(std::string_view eventKey);
};

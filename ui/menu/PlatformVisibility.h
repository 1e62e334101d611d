#pragma once
// Switch an object off, before its first frame, on the platforms that should not show it.

#include "engine/core/Component.h"

#include <string>
#include <vector>

class HideOnPlatform : public engine::Component {
public:
    // The engine's platform identifiers, as engine::Application::platform() names them.
    std::vector<std::string> PlatformsToHideOn;
    void awake() override;
};

class ShowOnPlatform : public engine::Component {
public:
    std::vector<std::string> PlatformsToShowOn;
    void awake() override;
};

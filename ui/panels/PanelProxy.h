#pragma once
// Stands in a group for a panel that is built only when it is first needed. The proxy's object
// bears the panel's name; building puts the panel in the proxy's place and removes the proxy.

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}
class PanelMover;

// What a proxy builds: the panel's object template, as scene data makes it. `build` creates the
// panel's object under the given parent and returns its mover.
struct PanelTemplate {
    std::string name;
    std::function<PanelMover*(engine::GameObject* parent)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

class PanelProxy : public engine::Component {
public:
    PanelTemplate panelTemplate;

    // The new panel's mover, parked and inactive; none when the template cannot build one.
    PanelMover* createPanel();
};

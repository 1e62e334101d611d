#pragma once
// Switches components on when their panel first moves in. Panels are built before the services
// they ask (sound, player state) have booted; such components are built switched off and
// handed to this, on the panel's own object.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

class EnableOnMoveIn : public engine::Component {
public:
    std::vector<engine::Handle<engine::Component>> components;

    EnableOnMoveIn() { handle("panelWillMoveIn", &EnableOnMoveIn::panelWillMoveIn); }
    void panelWillMoveIn() {
        for (const auto& handle : components)
            if (engine::Component* c = handle.get()) c->setEnabled(true);
        components.clear();
    }
};

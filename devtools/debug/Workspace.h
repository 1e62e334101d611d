#pragma once
// A scene organiser for scene authoring: whatever is parked under it never reaches a running
// game, because it removes its object, with everything under it, as soon as it is created.

#include "engine/core/Component.h"

class Workspace : public engine::Component {
public:
    void awake() override;
};

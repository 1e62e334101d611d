#pragma once
// Marks an object as a developer's: it exists only in a development build with the setting
// "showDebugButtons" on (`snorvy -showDebugButtons yes`: a build-time flag, so it is known when
// the scenes load). Otherwise the object is taken out of the scene at its first check (deactivated
// at once and destroyed at the end of the frame). It checks when it starts and whenever it is
// enabled again.

#include "engine/core/Component.h"

class DebugItem : public engine::Component {
public:
    void onEnable() override { check(); }
    void start() override { check(); }

    static bool debugItemsAllowed();

private:
    void check();
};

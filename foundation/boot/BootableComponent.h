#pragma once
// Base of every boot step: the chain calls bootstrap, then (for the first step and for every
// step that asks for it) bootstrapDidComplete. Each calls its completion once when ready,
// at once or frames later.

#include "engine/core/Component.h"

#include <functional>

class BootableComponent : public engine::Component {
public:
    using Completion = std::function<void()>;

    virtual void bootstrap(Completion completion) {
        if (completion) completion();
    }
    virtual void bootstrapDidComplete(Completion completion) {
        if (completion) completion();
    }

    bool needsCompletion = false;
};

#pragma once
// Boot step of the quest guild; must come before the configuration step so that the quest
// commands exist when the configuration text runs. Set needsCompletion in the scene: the second
// pass, after every step has booted, finishes the guild's start.

#include "foundation/boot/BootableComponent.h"

class QuestControllerBooter : public BootableComponent {
public:
    void bootstrap(Completion completion) override;
    void bootstrapDidComplete(Completion completion) override;
};

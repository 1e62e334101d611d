#pragma once
// Boot step of the achievements; must come before the configuration step so that
// "defineAchievement" exists when the configuration text runs. Asks for the second pass, in which
// the achievements start. Both passes complete on the next frame.

#include "engine/core/Handle.h"
#include "foundation/boot/BootableComponent.h"

class AchievementController;

class AchievementControllerBooter : public BootableComponent {
public:
    void bootstrap(Completion completion) override;
    void bootstrapDidComplete(Completion completion) override;

private:
    engine::Handle<AchievementController> controller;
};

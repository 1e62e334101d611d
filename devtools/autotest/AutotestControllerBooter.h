#pragma once
// The boot step of the autotest bot and its frame capture: both must be in the scene, or the
// boot stops here with an error.

#include "engine/core/Handle.h"
#include "foundation/boot/BootableComponent.h"

class AutotestController;
class AutotestGifCapture;

class AutotestControllerBooter : public BootableComponent {
public:
    engine::Handle<AutotestController> controller;
    engine::Handle<AutotestGifCapture> gifCapture;

    void bootstrap(Completion completion) override;
    void bootstrapDidComplete(Completion completion) override;
};

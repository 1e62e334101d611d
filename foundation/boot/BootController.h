#pragma once
// Starts the game's services once the boot scenes have loaded: timestamped log, a fresh command
// registry, the pre-boot event, then (next frame) the boot chain, then (the frame after the
// chain ends) kBootstrapDidCompleteNotification and the game-start event.

#include "engine/core/EditorEvent.h"
#include "foundation/boot/BootChainController.h"

#include <memory>
#include <vector>

class BootController : public engine::Component {
public:
    engine::EditorEvent preBootEvent;
    std::vector<engine::Handle<BootableComponent>> bootChain;
    engine::EditorEvent gameStartEvent;
    std::unique_ptr<BootChainController> chainControl;

    void bootLoadDidComplete();
    void startBootChain();

private:
    void gameStart();
};

#include "game/scenes/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "foundation/boot/BootSceneLoader.h"
#include "foundation/config/BuildTimeConfig.h"
#include "foundation/config/BuildTimeFlagLoader.h"
#include "foundation/log/SetTDebug.h"
#include "fx/boot/LoadingOverlay.h"

void buildControlScene(engine::Scene& /*scene*/, const GameSceneOptions& options) {
    auto* boot = engine::GameObject::create("Boot");
    auto* log = boot->addComponent<SetTDebug>();
    log->buildTimeLogLevel = options.logLevel;

    auto* config = boot->addComponent<BuildTimeConfig>();
    config->commandLineArgs = {};
    auto* flags = boot->addComponent<BuildTimeFlagLoader>();
    flags->buildTimeConfigTemplate = config;

    auto* loader = boot->addComponent<BootSceneLoader>();
    loader->buildTimeFlagLoader = flags;

    // Covers the screen until the game flow starts the game.
    buildLoadingOverlay();
    loader->scenesToBoot = {"MainScene", "UIScene"};
}

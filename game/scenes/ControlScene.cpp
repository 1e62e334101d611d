#include "game/scenes/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "foundation/boot/BootSceneLoader.h"
#include "foundation/config/BuildTimeConfig.h"
#include "foundation/config/BuildTimeFlagLoader.h"
#include "foundation/log/SetTDebug.h"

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
    loader->scenesToBoot = {"MainScene", "UIScene"};
}

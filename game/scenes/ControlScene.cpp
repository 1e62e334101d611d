#include "game/scenes/SceneBuilders.h"

#include "engine/core/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "foundation/boot/BootSceneLoader.h"
#include "foundation/config/BuildTimeConfig.h"
#include "foundation/config/BuildTimeFlagLoader.h"
#include "foundation/log/SetTDebug.h"
#include "fx/audio/PersistentListener.h"
#include "fx/boot/LoadingOverlay.h"
#include "game/scenes/fight/Playfield.h"

void buildControlScene(engine::Scene& /*scene*/, const GameSceneOptions& options) {
    auto* boot = engine::GameObject::create("Boot");
    auto* log = boot->addComponent<SetTDebug>();
    log->buildTimeLogLevel = options.logLevel;

    auto* config = boot->addComponent<BuildTimeConfig>();
    // The build's own settings; the same flags on the command line win over these.
    config->commandLineArgs = {"-CloudTimeNTPServer1", "time.google.com",      "-CloudTimeNTPServer2",
                               "time.cloudflare.com",  "-CloudTimeNTPServer3", "pool.ntp.org"};
    auto* flags = boot->addComponent<BuildTimeFlagLoader>();
    flags->buildTimeConfigTemplate = config;

    auto* loader = boot->addComponent<BootSceneLoader>();
    loader->buildTimeFlagLoader = flags;

    // The world camera, which films the fight.
    auto* cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->setDontDestroyOnLoad(true);
    auto* camera = cameraObject->addComponent<engine::Camera>();
    cameraObject->transform()->setPosition({0, 0, -10});
    equipFightCamera(*camera);

    // The one listener; it lives on across scene loads, apart from the camera.
    auto* ears = engine::GameObject::create("AudioListener");
    ears->addComponent<engine::AudioListener>();
    ears->addComponent<PersistentListener>();

    // Covers the screen until the game flow starts the game.
    buildLoadingOverlay();
    // Both load in one frame, in this order: the interface's objects come first in scene order.
    loader->scenesToBoot = {"UIScene", "MainScene"};
}

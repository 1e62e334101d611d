#pragma once
// The first scene's loader: applies the build-time flags, asks for 60 frames a second and loads
// the boot scenes additively; when the last has loaded it hands over to the BootController.

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/boot/BootableComponent.h"

#include <string>
#include <string_view>
#include <vector>

class BootSceneLoader : public engine::Component {
public:
    std::vector<std::string> scenesToBoot;
    std::vector<std::string> scenesWaitingToBeBooted;
    engine::Handle<BootableComponent> buildTimeFlagLoader;
    bool bootstrapped = false;

    void bootstrap();
    void startBootLoad();
    void bootScene(const std::string& theSceneName);
    bool sceneIsAlreadyLoaded(std::string_view theSceneName) const;
    void sceneDidLoad(engine::Scene& scene, engine::LoadSceneMode mode);

    void onEnable() override;
    void onDestroy() override;

private:
    void reportBootLoad();
    int sceneLoadedToken_ = 0;
    bool bootLoadReported_ = false;
};

/*
 * Loads the boot scenes beside the current one and tells the BootController when all of them are
 * in. Enabling the loader runs the build-time flag loader if one is set, and its completion leads
 * to startBootLoad. From there scenesWaitingToBeBooted holds the names still awaited; sceneDidLoad
 * strikes them off, and the empty list triggers the report, which is made once.
 */
#include "foundation/boot/BootSceneLoader.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "foundation/boot/BootController.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"

#include <algorithm>

void BootSceneLoader::onEnable() {
    if (!bootstrapped) bootstrap();
}

void BootSceneLoader::bootstrap() {
    // This loader is among those found, hence the comparison with 1.
    if (engine::findObjectsOfType<BootSceneLoader>().size() > 1) {
        // A second loader (the first scene loaded again beside a live one) leaves quietly.
        gameObject()->setActive(false);
        engine::destroy(gameObject());
        return;
    }
    if (BootableComponent* flags = buildTimeFlagLoader.get()) {
        // Scenes are asked for only from the flag loader's completion, so its work comes before
        // any of them load.
        flags->bootstrap([this] { startBootLoad(); });
    } else {
        TDebug::LogWarning("[BootSceneLoader] No build-time flag loader set; booting without flags");
        startBootLoad();
    }
    // Enabling the loader again later does not start a second boot.
    bootstrapped = true;
}

void BootSceneLoader::startBootLoad() {
    TDebug::LogBlue("[BootSceneLoader] Starting everything now...");
    engine::Application::setTargetFrameRate(60);
    // The names are listed and the handler connected before any scene is asked for, so a load that
    // finishes at once is still struck off.
    scenesWaitingToBeBooted.insert(scenesWaitingToBeBooted.end(), scenesToBoot.begin(), scenesToBoot.end());
    engine::Engine* e = engine::Engine::current();
    if (e == nullptr) return;
    // The handler holds a handle instead of a bare pointer, so a scene loaded after this loader is
    // gone is ignored.
    engine::Handle<BootSceneLoader> self(this);
    sceneLoadedToken_ =
        e->scenes().sceneLoaded.connect([self](engine::Scene& scene, engine::LoadSceneMode mode) {
            if (BootSceneLoader* loader = self.get()) loader->sceneDidLoad(scene, mode);
        });
    for (const auto& name : scenesToBoot)
        bootScene(name);

    // A listed scene that is already present counts as loaded, so the boot still proceeds.
    std::erase_if(scenesWaitingToBeBooted, [this](const std::string& n) { return sceneIsAlreadyLoaded(n); });
    // When every listed scene was already present, or none is listed, there may be no load left to
    // wait for, so the report is made here.
    if (scenesWaitingToBeBooted.empty()) reportBootLoad();
}

void BootSceneLoader::bootScene(const std::string& theSceneName) {
    if (sceneIsAlreadyLoaded(theSceneName)) return;
    if (engine::Engine* e = engine::Engine::current())
        e->scenes().loadSceneAsync(theSceneName, engine::LoadSceneMode::Additive);
}

bool BootSceneLoader::sceneIsAlreadyLoaded(std::string_view theSceneName) const {
    engine::Engine* e = engine::Engine::current();
    // Without a current engine no scene counts as loaded.
    return e != nullptr && e->scenes().isLoaded(theSceneName);
}

void BootSceneLoader::sceneDidLoad(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    auto it = std::find(scenesWaitingToBeBooted.begin(), scenesWaitingToBeBooted.end(), scene.name());
    // A scene that is not on the list leaves it unchanged.
    if (it != scenesWaitingToBeBooted.end()) scenesWaitingToBeBooted.erase(it);
    TDebug::LogOrange("[BootSceneLoader] sceneDidLoad: scenesWaitingToBeBooted: " +
                      SystemHelper::listToString(scenesWaitingToBeBooted));
    if (scenesWaitingToBeBooted.empty()) reportBootLoad();
}

void BootSceneLoader::reportBootLoad() {
    // Scenes loaded after the boot load completed do not boot the game a second time.
    if (bootLoadReported_) return;
    // Set before the controller is called, so a scene that finishes loading during that call
    // cannot report again.
    bootLoadReported_ = true;
    if (BootController* controller = engine::findObjectOfType<BootController>())
        controller->bootLoadDidComplete();
    else
        TDebug::LogError("[BootSceneLoader] Could not find the BootController of the boot scenes");
}

void BootSceneLoader::onDestroy() {
    // A token of 0 means nothing is connected, as for a second loader that left before
    // startBootLoad.
    if (sceneLoadedToken_ == 0) return;
    if (engine::Engine* e = engine::Engine::current()) e->scenes().sceneLoaded.disconnect(sceneLoadedToken_);
    sceneLoadedToken_ = 0;
}

#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/SceneBuilders.h"

void registerGameScenes(engine::SceneManager& scenes, const GameSceneOptions& options) {
    scenes.registerScene(kFirstScene, [options](engine::Scene& s) { buildControlScene(s, options); });
    // The two boot scenes take a different number of frames to load, as real loads do.
    scenes.registerScene(
        "MainScene", [options](engine::Scene& s) { buildMainScene(s, options); }, 2);
    scenes.registerScene(
        "UIScene", [options](engine::Scene& s) { buildUIScene(s, options); }, 1);
}

#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/SceneBuilders.h"

void registerGameScenes(engine::SceneManager& scenes, const GameSceneOptions& options) {
    scenes.registerScene(kFirstScene, [options](engine::Scene& s) { buildControlScene(s, options); });
    // The boot scenes load in the background and are both there on the next frame: a frame
    // spent waiting here is a frame later to the first screen.
    scenes.registerScene(
        "MainScene", [options](engine::Scene& s) { buildMainScene(s, options); }, 1);
    scenes.registerScene(
        "UIScene", [options](engine::Scene& s) { buildUIScene(s, options); }, 1);
}

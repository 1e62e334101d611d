#pragma once
// One builder per scene; registerGameScenes puts them under their names.

#include "engine/core/Scene.h"
#include "game/scenes/GameScenes.h"

void buildControlScene(engine::Scene& scene, const GameSceneOptions& options);
void buildMainScene(engine::Scene& scene, const GameSceneOptions& options);
void buildUIScene(engine::Scene& scene, const GameSceneOptions& options);

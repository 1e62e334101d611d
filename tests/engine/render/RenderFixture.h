#pragma once
// The scene of the golden-image tests (a test fixture, not a game screen): world pictures scaled,
// turned and tinted, a vertex-coloured mesh, a seeded particle emitter, a second camera drawing
// into a render texture, and a canvas with texts in three scripts, a button, a radial fill, a
// scroll list with a layout group and tiled and render-texture images.

#include "engine/core/Engine.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/ParticleSystem.h"
#include "engine/core/render/Texture.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Text.h"

#include <memory>

namespace rendertest {

struct FixtureScene {
    engine::Camera* mainCamera = nullptr;
    engine::Camera* textureCamera = nullptr;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    engine::Button* button = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::Image* radial = nullptr;
    engine::Text* title = nullptr;
    engine::Text* arabic = nullptr;
    engine::Text* paragraph = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    engine::EventSystem* events = nullptr;
};

FixtureScene buildFixtureScene();

} // namespace rendertest

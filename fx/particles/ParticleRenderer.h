#pragma once
// A pooled camera-and-texture unit that films particles for a UI display, its texture sized by a
// style. Given back, it takes its display under itself and frees the texture; handed out, it
// leaves whatever parent it had.

#include "engine/core/Handle.h"
#include "fx/pool/PoolableComponent.h"

#include <memory>

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
} // namespace engine

class ParticleRenderer : public PoolableComponent {
public:
    enum class RendererStyle { small = 0, wide = 1, tall = 2, fullscreen = 3, medium = 4 };

    int tex_width = 768;
    // -1 until the camera's own size is first taken.
    float originalOrthographicSize = -1;
    // Scene data.
    engine::Handle<engine::Camera> particleCamera;
    std::shared_ptr<engine::RenderTexture> particleTexture;
    // Scene data.
    engine::Handle<engine::RawImage> particleDisplay;
    RendererStyle type = RendererStyle::medium;

    void initParticleRenderer(RendererStyle theType);

    bool OnEnterPool(ComponentObjectPool* pool) override;
    void OnExitPool(ComponentObjectPool* pool) override;

private:
    void releaseTexture();
};

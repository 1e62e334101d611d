#pragma once
// An off-screen camera that films UI particles into its own texture, which a UI raw image shows
// inside a panel. Kept in the particle controller's queue between plays; never destroyed.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
class Transform;
} // namespace engine

class UIParticleCamera : public engine::Component {
public:
    static constexpr int kTextureSize = 512;

    // Scene data.
    engine::Handle<engine::Camera> theCamera;
    // Made on first use.
    std::shared_ptr<engine::RenderTexture> texture;
    // Scene data: where in the camera's view UI particles are emitted.
    engine::Handle<engine::Transform> centerSource;

    void createRenderTexture();
    void prepareForParticles(engine::RawImage* theImage);
    void prepareForPool();
};

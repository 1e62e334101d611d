/*
 * Sets up a camera, a render texture and a UI image as one reusable unit. initParticleRenderer
 * picks the texture size from the style and points both camera and display at it. Entering the
 * pool drops that texture and leaving it only switches the camera back on, so a reused unit needs
 * initParticleRenderer again before it can show anything.
 */
#include "fx/particles/ParticleRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Texture.h"
#include "engine/core/ui/RawImage.h"

void ParticleRenderer::initParticleRenderer(RendererStyle theType) {
    type = theType;
    engine::Camera* camera = particleCamera.get();
    if (camera != nullptr) {
        // The first size seen is kept and restored on every set-up, so small does not shrink
        // twice: a size of 6 becomes 2, and a second small set-up goes back to 6 before dividing
        // again.
        if (originalOrthographicSize == -1) originalOrthographicSize = camera->orthographicSize;
        camera->orthographicSize = originalOrthographicSize;
    }
    // A renderer set up again starts without the last style's texture: a full-screen one must
    // not keep drawing into it.
    releaseTexture();

    const int w = tex_width;
    switch (type) {
    case RendererStyle::small:
        // With tex_width 768 this is 256 x 256. The view shrinks by the same factor, so a world
        // unit covers as many pixels as in medium.
        particleTexture = std::make_shared<engine::RenderTexture>(w / 3, w / 3);
        if (camera != nullptr) camera->orthographicSize /= 3;
        break;
    case RendererStyle::wide:
        particleTexture = std::make_shared<engine::RenderTexture>(2 * w, w);
        break;
    case RendererStyle::tall:
        particleTexture = std::make_shared<engine::RenderTexture>(w, 2 * w);
        break;
    case RendererStyle::fullscreen:
        break;
    case RendererStyle::medium:
    default:
        particleTexture = std::make_shared<engine::RenderTexture>(w, w);
        break;
    }
    if (particleTexture != nullptr) {
        particleTexture->name = "ParticleRenderer";
        particleTexture->create();
        if (camera != nullptr) camera->targetTexture = particleTexture;
        if (engine::RawImage* display = particleDisplay.get()) display->texture = particleTexture;
    }
}

void ParticleRenderer::releaseTexture() {
    if (particleTexture != nullptr) particleTexture->release();
    // Only references to this unit's own texture are cleared; a target set by someone else stays.
    if (engine::Camera* camera = particleCamera.get();
        camera != nullptr && camera->targetTexture == particleTexture)
        camera->targetTexture = nullptr;
    if (engine::RawImage* display = particleDisplay.get();
        display != nullptr && display->texture == particleTexture)
        display->texture = nullptr;
    particleTexture = nullptr;
}

bool ParticleRenderer::OnEnterPool(ComponentObjectPool*) {
    engine::RawImage* display = particleDisplay.get();
    // Without a display the unit is of no further use, and false makes the pool destroy it.
    if (display == nullptr) return false;
    ++reuseIndex_;
    display->gameObject()->setParent(gameObject(), false);
    if (engine::Camera* camera = particleCamera.get()) {
        camera->setEnabled(false);
        camera->targetTexture = nullptr;
    }
    if (particleTexture != nullptr) particleTexture->release();
    particleTexture = nullptr;
    display->texture = nullptr;
    return true;
}

void ParticleRenderer::OnExitPool(ComponentObjectPool*) {
    if (engine::Camera* camera = particleCamera.get()) camera->setEnabled(true);
    // The engine's targets keep no contents worth saving: a released target is remade empty.
    if (particleTexture != nullptr) {
        // Reached when the unit was queued without OnEnterPool, as returnAllObjects does.
        particleTexture->release();
        particleTexture->create();
    }
    gameObject()->setParent(nullptr);
}

/*
 * Connects an off-screen camera to a UI image. prepareForParticles shows the image and turns the
 * camera on, and prepareForPool turns only the camera off, so hiding the image is left to others.
 */
#include "fx/particles/UIParticleCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Texture.h"
#include "engine/core/ui/RawImage.h"

void UIParticleCamera::createRenderTexture() {
    texture = std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize);
    texture->name = "UIParticleCamera";
    texture->create();
    if (engine::Camera* camera = theCamera.get()) camera->targetTexture = texture;
}

void UIParticleCamera::prepareForParticles(engine::RawImage* theImage) {
    // Made once and kept, so later plays reuse the same texture.
    if (texture == nullptr) createRenderTexture();
    if (theImage != nullptr) {
        theImage->texture = texture;
        theImage->gameObject()->setActive(true);
    }
    if (engine::Camera* camera = theCamera.get()) camera->setEnabled(true);
}

void UIParticleCamera::prepareForPool() {
    if (engine::Camera* camera = theCamera.get()) camera->setEnabled(false);
}

/*
 * Shows one model of the list at a time by switching the frame objects on and off. awake() hides
 * them all, and startAnimation() runs a routine that shows the frame at frameIndex and then
 * advances at the set rate. The manual steps use the same setFrame(), so they make the same sound
 * and keep currentFrame right. The renderers are gathered only when a material operation first
 * needs them.
 */
#include "fx/flipbook/ModelSwapAnimation.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/MeshRenderer.h"
#include "foundation/log/TDebug.h"
#include "fx/audio/SoundController.h"

#include <cmath>

namespace {

engine::MeshRenderer* rendererOf(engine::GameObject* frame) {
    return frame ? frame->getComponentInChildren<engine::MeshRenderer>(true) : nullptr;
}

} // namespace

void ModelSwapAnimation::awake() {
    prepModels();
    frameIndex = 0;
    if (playOnCreate) startAnimation();
}

bool ModelSwapAnimation::isAnimating() const {
    engine::Engine* engine = engine::Engine::current();
    // The handle stays set after flipBook() has returned by itself, so the engine is asked whether
    // the routine still runs.
    return routine_ && engine != nullptr && engine->routines().isRunning(routine_);
}

void ModelSwapAnimation::startAnimation() {
    // Ends a routine already under way, so that two never advance the same frameIndex.
    stopAnimation();
    if (!isActiveAndEnabled()) return;
    routine_ = startRoutine(flipBook());
}

void ModelSwapAnimation::startFromInactive() {
    // Activation comes first, because startAnimation() refuses an inactive component. If
    // activating also starts the animation through awake(), prepModels() stops it again before the
    // restart from frame 0.
    if (gameObject() != nullptr) gameObject()->setActive(true);
    prepModels();
    frameIndex = 0;
    startAnimation();
}

void ModelSwapAnimation::stopAnimation() {
    if (routine_) stopRoutine(routine_);
    routine_ = {};
}

void ModelSwapAnimation::stepFrame() {
    moveToNextFrame();
}

engine::Routine ModelSwapAnimation::flipBook() {
    setFrame(frameIndex);
    // A rate of zero or less (or not a number) would never wait, or wait for ever: hold the
    // first frame instead of spinning through the frames every frame.
    if (!(fps > 0) || !std::isfinite(1.0f / fps)) {
        TDebug::LogWarning("[ModelSwapAnimation] " + name() + " has no usable frame rate; holding its frame.",
                           this);
        co_return;
    }
    for (;;) {
        // At 4 fps each wait is 0.25 seconds. The loop has no exit of its own; stopAnimation()
        // ends it.
        co_await engine::WaitSeconds{1.0f / fps};
        moveToNextFrame();
    }
}

void ModelSwapAnimation::hideCurrentFrame() {
    if (engine::GameObject* shown = currentFrame.get()) shown->setActive(false);
}

void ModelSwapAnimation::playFrameSound() const {
    if (frameChangeSoundEvent.empty()) return;
    // A player that is set replaces the controller; the sound is not played twice.
    if (frameSoundPlayer) {
        frameSoundPlayer(frameChangeSoundEvent);
        return;
    }
    SoundController::playSoundEvent(frameChangeSoundEvent);
}

// An index out of range changes nothing: the shown frame stays and no sound plays. frameIndex is
// not touched here, so callers set it themselves.
void ModelSwapAnimation::setFrame(int index) {
    if (index < 0 || index >= frameCount()) return;
    // Hiding comes before showing, so that setting the frame already shown leaves it visible.
    hideCurrentFrame();
    currentFrame = modelsToSwap[static_cast<size_t>(index)];
    if (engine::GameObject* frame = currentFrame.get()) frame->setActive(true);
    playFrameSound();
}

void ModelSwapAnimation::moveToNextFrame() {
    if (frameCount() == 0) return;
    frameIndex += 1;
    if (loops) {
        // With three frames the index runs 0, 1, 2, 0.
        if (frameIndex >= frameCount() || frameIndex < 0) frameIndex = 0;
        setFrame(frameIndex);
        return;
    }
    // Without looping, the step past the last frame hides it and leaves nothing shown.
    if (frameIndex >= 0 && frameIndex < frameCount())
        setFrame(frameIndex);
    else
        hideCurrentFrame();
}

void ModelSwapAnimation::moveToFrame(int index) {
    if (frameCount() == 0) return;
    frameIndex = index;
    // With three frames, index 5 goes to frame 0 when looping. Otherwise the animation stops, and
    // setFrame() ignores the 5, so the frame on screen stays.
    if (index < 0 || index >= frameCount()) {
        if (loops)
            frameIndex = 0;
        else
            stopAnimation();
    }
    setFrame(frameIndex);
}

void ModelSwapAnimation::prepModels() {
    stopAnimation();
    // Emptied so that the next material operation gathers the renderers afresh from the current
    // models.
    renderersToSwap.clear();
    for (const auto& model : modelsToSwap)
        if (engine::GameObject* frame = model.get()) frame->setActive(false);
}

void ModelSwapAnimation::clearFrames() {
    stopAnimation();
    modelsToSwap.clear();
    renderersToSwap.clear();
}

void ModelSwapAnimation::destroyFrames() {
    // Deferred destruction is for play mode; while a scene is edited the frames go at once.
    const bool playing = engine::Application::isPlaying();
    for (const auto& model : modelsToSwap) {
        engine::GameObject* frame = model.get();
        if (frame == nullptr) continue;
        if (playing)
            engine::destroy(frame);
        else
            engine::destroyImmediate(frame);
    }
    currentFrame = nullptr;
    clearFrames();
}

// Gives the material itself, not a copy, so a change to it shows wherever it is used. Null if the
// list is empty or the first frame is gone or has no renderer.
std::shared_ptr<engine::Material> ModelSwapAnimation::getFirstMaterial() const {
    if (modelsToSwap.empty()) return nullptr;
    engine::MeshRenderer* renderer = rendererOf(modelsToSwap.front().get());
    return renderer ? renderer->sharedMaterial : nullptr;
}

void ModelSwapAnimation::checkMaterialArray() {
    // Equal counts mean that the list is still good. A frame without a renderer is left out, so
    // with three frames and two renderers the list is gathered again on each call.
    if (!renderersToSwap.empty() && renderersToSwap.size() == modelsToSwap.size()) return;
    renderersToSwap.clear();
    for (const auto& model : modelsToSwap)
        if (engine::MeshRenderer* renderer = rendererOf(model.get())) renderersToSwap.emplace_back(renderer);
}

void ModelSwapAnimation::setAlphaOnAllFrames(float alpha) {
    checkMaterialArray();
    for (const auto& handle : renderersToSwap) {
        engine::MeshRenderer* renderer = handle.get();
        if (renderer != nullptr && renderer->sharedMaterial)
            renderer->sharedMaterial->setFloat("_AlphaLevel", alpha);
    }
}

void ModelSwapAnimation::changeMaterialOnAllFrames(std::shared_ptr<engine::Material> theMaterial) {
    checkMaterialArray();
    // Afterwards all these renderers share the one material object.
    for (const auto& handle : renderersToSwap)
        if (engine::MeshRenderer* renderer = handle.get()) renderer->sharedMaterial = theMaterial;
}

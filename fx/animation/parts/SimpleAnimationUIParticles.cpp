/*
 * Runs a particle event in a raw image when the inherited crossing trigger fires, and keeps the
 * returned id in particleID so that a later call can stop the effect. A restart, the start pose, a
 * new play and a disable each stop the recorded effect and clear the id, so one id is held at a
 * time.
 */
#include "fx/animation/parts/SimpleAnimationUIParticles.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "fx/particles/ParticleController.h"

void SimpleAnimationUIParticles::reset() {
    // The crossing state is rewound even when no effect is recorded, so this comes before the
    // early return.
    lastTime = -1.0f;
    firstPass = true;
    if (particleID.empty()) return;
    if (ParticleController* controller = ParticleController::instanceIfPresent())
        controller->stopLoopingParticles(particleID, renderImage.get());
    particleID.clear();
}

void SimpleAnimationUIParticles::setDirection(bool forward) {
    reset();
    direction = forward;
}

void SimpleAnimationUIParticles::moveToFront() {
    reset();
    moveToTime(0.0f);
}

void SimpleAnimationUIParticles::moveToTime(float time) {
    // Returning before the base class runs means that the crossing state does not advance outside
    // play mode or without an image.
    if (!engine::Application::isPlaying() || !renderImage) return;
    CrossingTriggerAnimation::moveToTime(time);
}

void SimpleAnimationUIParticles::play(const std::string& key) {
    engine::RawImage* image = renderImage.get();
    if (image == nullptr) return;
    // A looping timeline crosses its trigger on every lap: stop the lap before's effect, or its
    // id is overwritten and the effect runs on with nothing left to stop it.
    if (!particleID.empty()) {
        if (ParticleController* controller = ParticleController::instanceIfPresent())
            controller->stopLoopingParticles(particleID, nullptr);
        particleID.clear();
    }
    // An event that yields no id is stored as an empty string, which the other methods read as
    // nothing to stop.
    particleID = ParticleController::playEventInUI(key, image).value_or(std::string());
    // onDisable switches the image's object off, so a play has to switch it on again.
    if (engine::GameObject* go = image->gameObject()) go->setActive(true);
}

void SimpleAnimationUIParticles::onDisable() {
    if (applicationIsQuitting) return;
    ParticleController* controller = ParticleController::instanceIfPresent();
    if (controller == nullptr) return;
    engine::RawImage* image = renderImage.get();
    if (!particleID.empty()) controller->stopLoopingParticles(particleID, image);
    particleID.clear();
    if (image != nullptr)
        if (engine::GameObject* go = image->gameObject()) go->setActive(false);
}

/*
 * Shakes the camera when a bus message asks for it. The message handler records the resting
 * position and starts a routine that picks a new random offset each frame, while the fixed update
 * writes resting position plus weighted offset to the transform. The shaking flag links the two
 * and must be set for the fixed update to move the camera.
 */
#include "gameplay/camera/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/bus/NotificationServer.h"
#include "fx/animation/ShakeParams.h"
#include "fx/bus/FxMessages.h"

bool CameraShake::isShakeOn() {
    return engine::PlayerPrefs::getInt(kPreferenceKey, 1) == 1;
}

void CameraShake::toggleShake() {
    engine::PlayerPrefs::setInt(kPreferenceKey, isShakeOn() ? 0 : 1);
}

void CameraShake::onEnable() {
    basePosition = transform()->position();
    NotificationServer& bus = NotificationServer::instance();
    bus.addObserver(this, kShakeShake,
                    Notification::Action([this](const std::any& note) { HandleShake(note); }));
    bus.addObserver(this, kStopShake, Notification::SimpleAction([this] { CancelShaking(); }));
}

void CameraShake::onDisable() {
    NotificationServer& bus = NotificationServer::instance();
    bus.removeObserver(this, kShakeShake);
    bus.removeObserver(this, kStopShake);
    if (shaking_) CancelShaking();
}

// Only a running shake owns the camera's position: otherwise whatever else moves the camera
// (a pan, a fitting step) is left alone.
void CameraShake::fixedUpdate() {
    if (shaking_) applyOffset();
}

void CameraShake::applyOffset() {
    transform()->setPosition(basePosition + shakePosition * shakeWeighting);
}

void CameraShake::CancelShaking() {
    stopAllRoutines();
    // The offset is cleared before it is applied, which puts the camera exactly back on its
    // resting position.
    shakePosition = {0, 0, 0};
    if (shaking_) {
        shaking_ = false;
        applyOffset();
    }
}

void CameraShake::HandleShake(const std::any& note) {
    // Any running shake has to end first: it returns the camera to rest, so the position read
    // below is not a shaken one and repeated shakes cannot make the camera drift.
    CancelShaking();
    if (!isShakeOn()) return;
    const ShakeParams* params = std::any_cast<ShakeParams>(&note);
    if (!params) return;
    basePosition = transform()->position();
    shakeWeighting = params->strength;
    shaking_ = true;
    routine_ = startRoutine(ShakeRoutine(params->duration));
}

engine::Routine CameraShake::ShakeRoutine(float duration) {
    float elapsed = 0;
    const float magnitude = 0.1f;
    shakePosition = {0, 0, 0};
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        // Full strength lasts for three quarters of the duration, then fades evenly to zero. For a
        // 2 second shake the factor is 1 at 1.5 seconds, 0.5 at 1.75 and 0 at 2.
        const float damper = 1.0f - engine::Mathf::clamp(4.0f * elapsed / duration - 3.0f, 0.0f, 1.0f);
        shakePosition.x = damper * magnitude * (2.0f * engine::Random::value() - 1.0f);
        shakePosition.y = damper * magnitude * (2.0f * engine::Random::value() - 1.0f);
        shakePosition.z = 0;
        co_await engine::WaitFrame{};
    }
    shakePosition = {0, 0, 0};
    shaking_ = false;
    // With the flag down the fixed update no longer writes the position, so the return to rest is
    // done here.
    applyOffset();
}

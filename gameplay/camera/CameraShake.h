#pragma once
// Shakes the play camera on kShakeShake (a ShakeParams: strength, duration) unless the player
// switched shaking off (device preference "TGG_shake_is_on", 1 by default).

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

#include <any>

class CameraShake : public engine::Component {
public:
    static constexpr const char* kPreferenceKey = "TGG_shake_is_on";

    engine::Vector3 shakePosition{0, 0, 0};
    engine::Vector3 basePosition{0, 0, 0};
    float shakeWeighting = 1;

    static bool isShakeOn();
    static void toggleShake();

    void HandleShake(const std::any& note);
    void CancelShaking();
    bool isShaking() const { return shaking_; }

    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

private:
    engine::Routine ShakeRoutine(float duration);
    void applyOffset();

    bool shaking_ = false;
    engine::RoutineHandle routine_{};
};

#pragma once
// A gentle float: the object drifts about the local position it started at on three sine waves
// and sways its z angle on a fourth. Sines come from the shared lookup table because many
// objects float at once. Weak devices skip it: on a Low-quality device it switches itself off on
// its first frame and leaves the object where the scene put it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

class SinCosLUT;
namespace engine {
class Transform;
}

class KJFloaty : public engine::Component {
public:
    engine::Vector3 speed{1, 1, 1};     // radians per second, per axis
    engine::Vector3 magnitude{1, 1, 1}; // local units, per axis
    float rotationSpeed = 0.0f;         // radians per second
    float rotationMagnitude = 0.0f;     // degrees
    engine::Vector3 rot;
    engine::Vector3 pos;
    float phase = 0.0f;
    bool randomTweakage = true;
    bool enableSecondaryMovement = true;
    engine::Handle<engine::Transform> m_transform;
    const SinCosLUT* sinCosLUT = nullptr;
    engine::Vector3 position;

    // Off: the object goes to its parent's origin and its sway angle to 0.
    void activateSecondaryMovement(bool isActive);

    void start() override;
    void update() override;
};

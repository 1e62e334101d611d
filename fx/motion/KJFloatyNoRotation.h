#pragma once
// The float of KJFloaty without the sway angle. Cheap enough to keep running on weak devices.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

class SinCosLUT;
namespace engine {
class Transform;
}

class KJFloatyNoRotation : public engine::Component {
public:
    engine::Vector3 speed{1, 1, 1};     // radians per second, per axis
    engine::Vector3 magnitude{1, 1, 1}; // local units, per axis
    engine::Vector3 pos;
    float phase = 0.0f;
    bool randomTweakage = true;
    bool enableSecondaryMovement = true;
    engine::Handle<engine::Transform> m_transform;
    const SinCosLUT* sinCosLUT = nullptr;
    engine::Vector3 position;

    // Off: the object goes to its parent's origin.
    void activateSecondaryMovement(bool isActive);

    void start() override;
    void update() override;
};

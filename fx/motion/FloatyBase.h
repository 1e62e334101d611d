#pragma once
// What the two floating components share: the object drifts about the local position it started
// at on three sine waves (floatwave), from the shared sine table because many objects float at
// once, and a fresh float is varied a little so neighbours drift apart.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

class SinCosLUT;
namespace engine {
class Transform;
}

class FloatyBase : public engine::Component {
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

protected:
    // Keeps the start position and, with randomTweakage, draws the phase and varies the speeds
    // and sizes (in that order).
    void startFloat();
    // Moves the phase on by this frame and the object to its place on the waves.
    void advanceFloat();
    const SinCosLUT& lut() const;
};

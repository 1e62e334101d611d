#include "fx/motion/KJFloatyNoRotation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/helpers/SinCosLUT.h"
#include "fx/motion/AxisRotation.h"

void KJFloatyNoRotation::start() {
    m_transform = transform();
    pos = transform()->localPosition();
    sinCosLUT = &SinCosLUT::GetDefaultInstance();
    if (!randomTweakage) return;
    phase = engine::Random::range(-25.0f, 25.0f);
    speed = {axisrotation::varied(speed.x, 0.1f), axisrotation::varied(speed.y, 0.1f),
             axisrotation::varied(speed.z, 0.1f)};
    magnitude = {axisrotation::varied(magnitude.x, 0.1f), axisrotation::varied(magnitude.y, 0.1f),
                 axisrotation::varied(magnitude.z, 0.1f)};
}

void KJFloatyNoRotation::update() {
    if (!enableSecondaryMovement) return;
    phase += engine::Time::deltaTime();
    const SinCosLUT& lut = sinCosLUT ? *sinCosLUT : SinCosLUT::GetDefaultInstance();
    position = {lut.Sin(phase * speed.x) * magnitude.x + pos.x,
                lut.Sin(phase * speed.y) * magnitude.y + pos.y,
                lut.Sin(phase * speed.z) * magnitude.z + pos.z};
    transform()->setLocalPosition(position);
}

void KJFloatyNoRotation::activateSecondaryMovement(bool isActive) {
    enableSecondaryMovement = isActive;
    if (!isActive) transform()->setLocalPosition({0, 0, 0});
}

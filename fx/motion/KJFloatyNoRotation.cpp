#include "fx/motion/KJFloatyNoRotation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/helpers/SinCosLUT.h"
#include "fx/motion/FloatWave.h"

void KJFloatyNoRotation::start() {
    m_transform = transform();
    pos = transform()->localPosition();
    sinCosLUT = &SinCosLUT::GetDefaultInstance();
    if (!randomTweakage) return;
    phase = engine::Random::range(-25.0f, 25.0f);
    speed = floatwave::variedAxes(speed, 0.1f);
    magnitude = floatwave::variedAxes(magnitude, 0.1f);
}

void KJFloatyNoRotation::update() {
    if (!enableSecondaryMovement) return;
    phase += engine::Time::deltaTime();
    const SinCosLUT& lut = sinCosLUT ? *sinCosLUT : SinCosLUT::GetDefaultInstance();
    position = floatwave::positionAt(lut, phase, speed, magnitude, pos);
    transform()->setLocalPosition(position);
}

void KJFloatyNoRotation::activateSecondaryMovement(bool isActive) {
    enableSecondaryMovement = isActive;
    if (!isActive) transform()->setLocalPosition({0, 0, 0});
}

#include "fx/motion/KJFloaty.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/helpers/SinCosLUT.h"
#include "fx/motion/AxisRotation.h"
#include "fx/motion/FloatWave.h"
#include "state/device/DeviceInfo.h"

void KJFloaty::start() {
    m_transform = transform();
    pos = transform()->localPosition();
    rot = transform()->localEulerAngles();
    sinCosLUT = &SinCosLUT::GetDefaultInstance();
    if (!randomTweakage) return;
    // Objects with the same settings float out of step.
    phase = engine::Random::range(-25.0f, 25.0f);
    speed = floatwave::variedAxes(speed, 0.1f);
    magnitude = floatwave::variedAxes(magnitude, 0.1f);
    rotationSpeed = axisrotation::varied(rotationSpeed, 0.1f);
    rotationMagnitude = axisrotation::varied(rotationMagnitude, 0.1f);
}

void KJFloaty::update() {
    if (DeviceInfo::deviceQuality() == DeviceInfo::QualityLevel::Low) {
        setEnabled(false);
        return;
    }
    if (!enableSecondaryMovement) return;
    phase += engine::Time::deltaTime();
    const SinCosLUT& lut = sinCosLUT ? *sinCosLUT : SinCosLUT::GetDefaultInstance();
    position = floatwave::positionAt(lut, phase, speed, magnitude, pos);
    rot.z = lut.Sin(phase * rotationSpeed) * rotationMagnitude;
    transform()->setLocalPosition(position);
    transform()->setLocalEulerAngles({rot.x, rot.y, rot.z});
}

void KJFloaty::activateSecondaryMovement(bool isActive) {
    enableSecondaryMovement = isActive;
    if (isActive) return;
    transform()->setLocalPosition({0, 0, 0});
    rot.z = 0;
    transform()->setLocalEulerAngles({rot.x, rot.y, 0});
}

/*
 * Moves the object through the shared float, then sways it using the phase that step has just
 * advanced, so both motions run on one clock.
 */
#include "fx/motion/KJFloaty.h"

#include "engine/core/Transform.h"
#include "foundation/helpers/SinCosLUT.h"
#include "fx/motion/AxisRotation.h"
#include "state/device/DeviceInfo.h"

void KJFloaty::start() {
    rot = transform()->localEulerAngles();
    startFloat();
    if (!randomTweakage) return;
    rotationSpeed = axisrotation::varied(rotationSpeed, 0.1f);
    rotationMagnitude = axisrotation::varied(rotationMagnitude, 0.1f);
}

void KJFloaty::update() {
    if (DeviceInfo::deviceQuality() == DeviceInfo::QualityLevel::Low) {
        setEnabled(false);
        return;
    }
    // phase stands still while movement is off, so the waves later resume from the same point.
    if (!enableSecondaryMovement) return;
    advanceFloat();
    rot.z = lut().Sin(phase * rotationSpeed) * rotationMagnitude;
    transform()->setLocalEulerAngles({rot.x, rot.y, rot.z});
}

void KJFloaty::activateSecondaryMovement(bool isActive) {
    enableSecondaryMovement = isActive;
    if (isActive) return;
    // pos is left alone, so switching movement back on drifts about the starting position again,
    // not about this origin.
    transform()->setLocalPosition({0, 0, 0});
    rot.z = 0;
    transform()->setLocalEulerAngles({rot.x, rot.y, 0});
}

/*
 * Writes all three angles from oilers, so x and y changes made on the transform elsewhere are
 * overwritten. The curve is sampled before its time advances.
 */
#include "fx/motion/SimpleRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "state/device/DeviceInfo.h"

void SimpleRotator::start() {
    myTransform = transform();
    transform()->setLocalEulerAngles({oilers.x, oilers.y, zRotation.evaluate(0)});
}

void SimpleRotator::update() {
    if (DeviceInfo::deviceQuality() == DeviceInfo::QualityLevel::Low) {
        setEnabled(false);
        return;
    }
    oilers.z = zRotation.evaluate(lerpValue);
    transform()->setLocalEulerAngles(oilers);
    lerpValue += engine::Time::deltaTime() * speed;
}

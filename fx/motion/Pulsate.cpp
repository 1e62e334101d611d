#include "fx/motion/Pulsate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "state/device/DeviceInfo.h"

Pulsate::Pulsate() {
    scaleMagnitude.addKey({0, 1, 0, 0});
    scaleMagnitude.addKey({0.5f, 1.06f, 0, 0});
    scaleMagnitude.addKey({1, 1, 0, 0});
    scaleMagnitude.postWrapMode = engine::WrapMode::Loop;
}

void Pulsate::start() {
    myTransform = transform();
    if (pulsateOnStart) doPlayAnimation = true;
}

void Pulsate::update() {
    if (DeviceInfo::deviceQuality() == DeviceInfo::QualityLevel::Low) {
        setEnabled(false);
        return;
    }
    if (!doPlayAnimation) return;
    if (firstTime) {
        theScale = transform()->localScale();
        firstTime = false;
    }
    const engine::Vector3 base = relativeScale ? theScale : engine::Vector3{1, 1, 1};
    transform()->setLocalScale(base * scaleMagnitude.evaluate(lerpValue));
    lerpValue += engine::Time::deltaTime() * speed;
}

void Pulsate::startAnimation() {
    doPlayAnimation = true;
}

void Pulsate::restartAnimation() {
    doPlayAnimation = true;
    lerpValue = 0;
}

void Pulsate::stopAnimation() {
    doPlayAnimation = false;
    if (!firstTime) transform()->setLocalScale(theScale);
}

void Pulsate::resetBaseScale() {
    theScale = transform()->localScale();
}

/*
 * Writes a scale sampled from a curve at a running time. The base scale is captured on the first
 * frame that plays rather than in start, so a scale set before then is respected, and firstTime
 * tells stopAnimation whether that has happened.
 */
#include "fx/motion/Pulsate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "state/device/DeviceInfo.h"

namespace {

// For a pulse given no curve: a growth a button can carry without crowding its neighbours.
const engine::AnimationCurve& gentlePulse() {
    static const engine::AnimationCurve curve = [] {
        engine::AnimationCurve c = engine::AnimationCurve::easeInOut(0, 1, 0.5f, 1.06f);
        // Brings the curve back to its starting value of 1, so the loop repeats without a jump in
        // size.
        c.addKey(1, 1);
        c.postWrapMode = engine::WrapMode::Loop;
        return c;
    }();
    return curve;
}

} // namespace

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
    // An empty curve evaluates to 0, which would shrink the object to nothing.
    const bool ownCurve = scaleMagnitude.length() > 0;
    const engine::AnimationCurve& curve = ownCurve ? scaleMagnitude : gentlePulse();
    // The built-in curve is a factor around 1 and needs the object's own scale: a base of 2 peaks
    // at 2.12.
    const engine::Vector3 base = relativeScale || !ownCurve ? theScale : engine::Vector3{1, 1, 1};
    transform()->setLocalScale(base * curve.evaluate(lerpValue));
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
    // Before the first played frame there is no captured scale to put back.
    if (!firstTime) transform()->setLocalScale(theScale);
}

void Pulsate::resetBaseScale() {
    theScale = transform()->localScale();
}

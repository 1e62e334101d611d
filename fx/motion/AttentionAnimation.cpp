/*
 * Samples the curve before advancing its time, so the first frame played after enabling shows the
 * curve's value at 0.
 */
#include "fx/motion/AttentionAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void AttentionAnimation::onEnable() {
    theTime = 0;
    position = {0, 0, 0};
}

void AttentionAnimation::update() {
    if (!animationShouldPlay) return;
    position.y = yOffset.evaluate(theTime);
    transform()->setLocalPosition({0, position.y, 0});
    theTime += engine::Time::deltaTime() * speed;
}

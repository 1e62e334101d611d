/*
 * Places the object at curve time 0 in start; each update then samples at lerpValue before
 * advancing it, so a preset lerpValue counts from the first update.
 */
#include "fx/motion/SimpleMover.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

engine::Vector3 SimpleMover::positionAt(float t) const {
    return {xMovement.evaluate(t), yMovement.evaluate(t), zMovement.evaluate(t)};
}

void SimpleMover::start() {
    myTransform = transform();
    transform()->setLocalPosition(positionAt(0));
}

void SimpleMover::update() {
    position = positionAt(lerpValue);
    transform()->setLocalPosition(position);
    lerpValue += engine::Time::deltaTime() * speed;
}

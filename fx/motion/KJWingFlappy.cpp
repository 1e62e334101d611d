/*
 * Rereads the angles each frame before replacing z, so changes made elsewhere to x and y survive.
 */
#include "fx/motion/KJWingFlappy.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void KJWingFlappy::update() {
    const engine::Vector3 e = transform()->localEulerAngles();
    transform()->setLocalEulerAngles({e.x, e.y, zRotation.evaluate(time)});
    time += engine::Time::deltaTime();
}

/*
 * Hands start and each active frame to the shared float; phase stands still while movement is off,
 * and the drift later resumes about pos.
 */
#include "fx/motion/KJFloatyNoRotation.h"

#include "engine/core/Transform.h"

void KJFloatyNoRotation::start() {
    startFloat();
}

void KJFloatyNoRotation::update() {
    if (!enableSecondaryMovement) return;
    advanceFloat();
}

void KJFloatyNoRotation::activateSecondaryMovement(bool isActive) {
    enableSecondaryMovement = isActive;
    if (!isActive) transform()->setLocalPosition({0, 0, 0});
}

/*
 * Sets the start pose before the restart, because restartAnimation() resets the clock without
 * changing any pose.
 */
#include "fx/animation/SimpleAnimatorPlayOnActivate.h"

#include "engine/core/GameObject.h"
#include "fx/animation/SimpleAnimator.h"

void SimpleAnimatorPlayOnActivate::onEnable() {
    if (SimpleAnimator* animator = getComponent<SimpleAnimator>()) {
        animator->moveToFront();
        animator->restartAnimation(true, nullptr);
    }
}

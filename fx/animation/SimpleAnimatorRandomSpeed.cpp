/*
 * Draws a new speed for the given direction and writes it into the animator, leaving the other
 * direction's speed alone. Base 1 with range 0.2 gives 0.8 to 1.2.
 */
#include "fx/animation/SimpleAnimatorRandomSpeed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "fx/animation/SimpleAnimator.h"

void SimpleAnimatorRandomSpeed::setDirection(bool forward) {
    SimpleAnimator* animator = getComponent<SimpleAnimator>();
    if (animator == nullptr) return;
    if (forward)
        animator->forwardSpeed =
            baseForwardSpeed + engine::Random::range(-forwardTweakRange, forwardTweakRange);
    else
        animator->reverseSpeed =
            baseReverseSpeed + engine::Random::range(-reverseTweakRange, reverseTweakRange);
}

#include "fx/animation/parts/SimpleAnimationPositionRelative.h"

void SimpleAnimationPositionRelative::start() {
    takeBase();
}

void SimpleAnimationPositionRelative::moveToTime(float time) {
    // A pose asked for before the first frame would otherwise move from the origin, and the
    // base then taken would be that moved position.
    takeBase();
    SimpleAnimationPosition::moveToTime(time);
}

void SimpleAnimationPositionRelative::takeBase() {
    if (baseTaken_) return;
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return;
    initialPos = target->localPosition();
    baseTaken_ = true;
}

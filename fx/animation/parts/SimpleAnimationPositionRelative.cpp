/*
 * Stores the target's position once and adds the curves' values to that, so repeated calls do not
 * pile up. A RectTransform is moved here through its anchored position; any other transform goes
 * through the base class, which gets the stored position from base().
 */
#include "fx/animation/parts/SimpleAnimationPositionRelative.h"

#include "engine/core/ui/RectTransform.h"
#include "fx/animation/parts/PartCurves.h"

void SimpleAnimationPositionRelative::start() {
    takeBase();
}

void SimpleAnimationPositionRelative::moveToTime(float time) {
    // A pose asked for before the first frame would otherwise move from the origin, and the
    // base then taken would be that moved position.
    takeBase();
    auto* rect = dynamic_cast<engine::RectTransform*>(targetTransform.get());
    if (rect == nullptr) {
        SimpleAnimationPosition::moveToTime(time);
        return;
    }
    partcurves::countIfNeeded(xOffsetKeysLength, xOffset, true);
    partcurves::countIfNeeded(yOffsetKeysLength, yOffset, true);
    engine::Vector2 p = rect->anchoredPosition();
    // From a stored x of 100, a curve value of 20 gives 120 however often this runs.
    if (partcurves::present(xOffsetKeysLength)) p.x = anchoredBase_.x + xOffset.evaluate(time);
    if (partcurves::present(yOffsetKeysLength)) p.y = anchoredBase_.y + yOffset.evaluate(time);
    rect->setAnchoredPosition(p);
}

void SimpleAnimationPositionRelative::takeBase() {
    if (baseTaken_) return;
    engine::Transform* target = targetTransform.get();
    // The base is not marked as taken, so a target assigned later still gets its position stored.
    if (target == nullptr) return;
    initialPos = target->localPosition();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(target)) anchoredBase_ = rect->anchoredPosition();
    baseTaken_ = true;
}

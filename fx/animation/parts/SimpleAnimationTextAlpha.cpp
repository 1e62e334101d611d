/*
 * Rewrites the text's colour through partcurves::withAlpha at each pose, skipping a missing
 * target.
 */
#include "fx/animation/parts/SimpleAnimationTextAlpha.h"

#include "fx/animation/parts/AlphaFromCurve.h"

void SimpleAnimationTextAlpha::moveToTime(float time) {
    engine::Text* target = targetImage.get();
    if (target == nullptr) return;
    target->setColor(partcurves::withAlpha(target->color(), alpha, time));
}

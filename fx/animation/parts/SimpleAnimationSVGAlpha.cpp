/*
 * Takes the image's current colour, replaces its alpha and hands it back through setColor().
 */
#include "fx/animation/parts/SimpleAnimationSVGAlpha.h"

#include "fx/animation/parts/AlphaFromCurve.h"

void SimpleAnimationSVGAlpha::moveToTime(float time) {
    engine::Image* target = targetImage.get();
    if (target == nullptr) return;
    target->setColor(partcurves::withAlpha(target->color(), alpha, time));
}

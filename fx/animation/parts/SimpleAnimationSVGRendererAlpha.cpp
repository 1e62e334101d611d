/*
 * Rewrites the renderer's color field in place, taking red, green and blue from its current value.
 */
#include "fx/animation/parts/SimpleAnimationSVGRendererAlpha.h"

#include "fx/animation/parts/AlphaFromCurve.h"

void SimpleAnimationSVGRendererAlpha::moveToTime(float time) {
    engine::VectorRenderer* target = targetImage.get();
    if (target == nullptr) return;
    target->color = partcurves::withAlpha(target->color, alpha, time);
}

/*
 * Reads the sprite's colour, passes it through partcurves::withAlpha with the curve and time, and
 * writes the result back.
 */
#include "fx/animation/parts/SimpleAnimationSpriteRendererAlpha.h"

#include "fx/animation/parts/AlphaFromCurve.h"

void SimpleAnimationSpriteRendererAlpha::moveToTime(float time) {
    engine::SpriteRenderer* target = targetImage.get();
    if (target == nullptr) return;
    target->color = partcurves::withAlpha(target->color, alpha, time);
}

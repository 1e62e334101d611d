/*
 * Writes the curve's value to the group's alpha, clamped to 0..1; without a group it does nothing.
 */
#include "fx/boot/LoadingOverlayFade.h"

#include <algorithm>

void LoadingOverlayFade::moveToTime(float time) {
    if (engine::CanvasGroup* g = group.get()) g->alpha = std::clamp(alpha.evaluate(time), 0.0f, 1.0f);
}

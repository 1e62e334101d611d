/*
 * Applies a height and a local y to the frame, with the four presets also reachable by handler
 * name.
 */
#include "ui/layout/DetailFrameSizer.h"

#include "engine/core/ui/RectTransform.h"

DetailFrameSizer::DetailFrameSizer() {
    handle("goSmall", &DetailFrameSizer::goSmall);
    handle("goMed", &DetailFrameSizer::goMed);
    handle("goTall", &DetailFrameSizer::goTall);
    handle("goExtraTall", &DetailFrameSizer::goExtraTall);
}

void DetailFrameSizer::resize(float height, float yPos) {
    // Looked up on first use and kept; an object without a RectTransform is left unchanged.
    if (!myRect) myRect = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* rect = myRect.get();
    if (rect == nullptr) return;
    rect->setSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
    engine::Vector3 p = rect->localPosition();
    p.y = yPos;
    rect->setLocalPosition(p);
}

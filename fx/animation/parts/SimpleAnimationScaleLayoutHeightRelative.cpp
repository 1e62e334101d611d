/*
 * Stores the element's preferred height and its rectangle once, then writes the stored height
 * times the curve's value to both. The base has to be taken before the first write, or the part
 * would scale its own result.
 */
#include "fx/animation/parts/SimpleAnimationScaleLayoutHeightRelative.h"

#include "engine/core/GameObject.h"
#include "fx/animation/parts/PartCurves.h"
#include "fx/animation/parts/SimpleAnimationScale.h"

void SimpleAnimationScaleLayoutHeightRelative::start() {
    takeBase();
}

void SimpleAnimationScaleLayoutHeightRelative::takeBase() {
    if (baseTaken_) return;
    engine::LayoutElement* element = targetLayoutElement.get();
    if (element == nullptr) return;
    // The rectangle is optional: without one, only the preferred height changes.
    if (engine::GameObject* go = element->gameObject()) rect = go->getComponent<engine::RectTransform>();
    initialHeight = element->preferredHeight;
    baseTaken_ = true;
}

void SimpleAnimationScaleLayoutHeightRelative::moveToTime(float time) {
    partcurves::countIfNeeded(scaleAllKeysLength, scale, true);
    if (!partcurves::present(scaleAllKeysLength)) {
        partcurves::logTooFewKeys("SimpleAnimationScaleLayoutHeightRelative", "scale", *this);
        return;
    }
    // An early pose would otherwise zero the row and then keep zero as its height.
    takeBase();
    engine::LayoutElement* element = targetLayoutElement.get();
    if (element == nullptr) return;
    // A stored height of 80 at a curve value of 0.25 gives 20, whatever the previous call wrote.
    const float h = initialHeight * scale.evaluate(time);
    // The width is passed back as it was, since setSizeDelta() takes both sizes.
    if (engine::RectTransform* r = rect.get()) r->setSizeDelta({r->sizeDelta().x, h});
    element->preferredHeight = h;
}

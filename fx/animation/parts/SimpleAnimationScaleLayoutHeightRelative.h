#pragma once
// Grows or shrinks a layout row: its height (and its layout element's preferred height) is the
// height it had before the part first ran times a curve, so the layout around it follows.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/RectTransform.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationScaleLayoutHeightRelative : public SimpleAnimation {
public:
    engine::Handle<engine::LayoutElement> targetLayoutElement;
    engine::AnimationCurve scale;
    int scaleAllKeysLength = -1;
    engine::Handle<engine::RectTransform> rect;
    float initialHeight = 0.0f;

    void CacheKeysLength() { scaleAllKeysLength = scale.length(); }
    void start() override;
    void moveToTime(float time) override;

private:
    void takeBase();
    bool baseTaken_ = false;
};

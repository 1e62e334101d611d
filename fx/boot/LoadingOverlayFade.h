#pragma once
// The loading overlay's fade: a timeline part that sets the alpha of the overlay's canvas group
// from a curve over timeline seconds, so everything on the overlay fades together.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/ui/CanvasGroup.h"
#include "fx/animation/SimpleAnimation.h"

class LoadingOverlayFade : public SimpleAnimation {
public:
    engine::Handle<engine::CanvasGroup> group;
    engine::AnimationCurve alpha = engine::AnimationCurve::linear(0.0f, 1.0f, 1.0f, 0.0f);

    void moveToTime(float time) override;
};

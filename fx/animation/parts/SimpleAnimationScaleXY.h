#pragma once
// Local x and y scale from two curves; an absent curve leaves its axis alone, z stays.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationScaleXY : public SimpleAnimation {
public:
    engine::Handle<engine::Transform> targetTransform;
    engine::AnimationCurve xScale;
    engine::AnimationCurve yScale;
    int xScaleKeysLength = -1;
    int yScaleKeysLength = -1;

    void CacheKeysLength();
    void moveToTime(float time) override;

protected:
    virtual engine::Vector3 base() const { return {1, 1, 1}; }
};

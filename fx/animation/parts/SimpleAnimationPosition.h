#pragma once
// Sets the target's local x and y from two curves; an absent curve leaves its axis alone.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationPosition : public SimpleAnimation {
public:
    engine::Handle<engine::Transform> targetTransform;
    engine::AnimationCurve xOffset;
    engine::AnimationCurve yOffset;
    int xOffsetKeysLength = -1;
    int yOffsetKeysLength = -1;

    void CacheKeysLength();
    void moveToTime(float time) override;

protected:
    // The position the curves' values are added to.
    virtual engine::Vector3 base(const engine::Vector3& current) const { return current; }
    virtual bool relative() const { return false; }
};

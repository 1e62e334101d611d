#pragma once
// Uniform local scale from a curve. A curve of fewer than two keys is a scene mistake: it is
// logged on every call and the scale is left alone.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "fx/animation/SimpleAnimation.h"

#include <string_view>

class SimpleAnimationScale : public SimpleAnimation {
public:
    engine::Handle<engine::Transform> targetTransform;
    engine::AnimationCurve scaleAll;
    int scaleAllKeysLength = -1;

    void CacheKeysLength();
    void moveToTime(float time) override;

protected:
    virtual std::string_view className() const { return "SimpleAnimationScale"; }
    virtual bool recounts() const { return false; }
    virtual engine::Vector3 base() const { return {1, 1, 1}; }
};

namespace partcurves {
// "[Kind] <field> curve on '<object>' doesn't have enough keys"
void logTooFewKeys(std::string_view kind, std::string_view field, const engine::Component& part);
} // namespace partcurves

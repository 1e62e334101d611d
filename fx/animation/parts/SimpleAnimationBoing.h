#pragma once
// A pop: uniform scale from the curve of the play's direction. With deactivateAuto the target
// switches itself off when the scale falls to the threshold and on again when it rises past it,
// so a shrunk-away object costs nothing while hidden.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationBoing : public SimpleAnimation {
public:
    engine::Handle<engine::Transform> targetTransform;
    engine::AnimationCurve scaleAllForward;
    engine::AnimationCurve scaleAllReverse;
    bool deactivateAuto = true;
    bool direction = true;
    bool firstPass = true;
    float scaleThreshold = 0.05f;
    int scaleAllForwardKeysLength = -1;
    int scaleAllReverseKeysLength = -1;

    void CacheKeysLength();
    void dumpCurves() const;
    void setDirection(bool forward) override;
    void moveToTime(float time) override;
};

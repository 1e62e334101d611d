#pragma once
// Scrolls a container so that a chosen child ends level with a centre marker. The start and the
// destination are taken at each restart; only forward plays move the container.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "fx/animation/SimpleAnimation.h"

class SimpleAnimationScrollToCenter : public SimpleAnimation {
public:
    engine::Handle<engine::Transform> scrollContainer;
    engine::Handle<engine::Transform> objectToPutInCenter;
    engine::Handle<engine::Transform> centerPoint;
    engine::AnimationCurve movementCurve;
    bool currentDirectionForward = true;
    engine::Vector3 scrollDestination{0, 0, 0};
    engine::Vector3 scrollStart{0, 0, 0};

    void setDirection(bool forward) override;
    void moveToTime(float time) override;

private:
    // Until the first restart there is no start to scroll from; the front pose of the first
    // play comes before it and would otherwise throw the list to the origin.
    bool planned_ = false;
};

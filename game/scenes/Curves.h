#pragma once
// The seven easing curves of the animation helper: scene data.

class AnimationHelper;

void setAnimationCurves(AnimationHelper& helper);

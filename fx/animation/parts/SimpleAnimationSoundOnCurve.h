#pragma once
// Plays a sound each time a curve rises above a threshold, in either direction of play. Game
// code can mute it without stopping the timeline; while muted the latch keeps its state.

#include "engine/core/AnimationCurve.h"
#include "fx/animation/SimpleAnimation.h"

#include <string>

class SimpleAnimationSoundOnCurve : public SimpleAnimation {
public:
    std::string soundKey;
    engine::AnimationCurve soundTiming;
    float threshold = 0.5f;
    bool hitTheThreshold = false; // bookkeeping
    bool quiet = false;

    void setIsQuiet(bool isQuiet) { quiet = isQuiet; }
    void moveToTime(float time) override;
};

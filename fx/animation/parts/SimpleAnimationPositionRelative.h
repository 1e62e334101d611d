#pragma once
// As SimpleAnimationPosition, with the curves' values added to the position the target had
// before the part first ran. A rectangle of the interface keeps that position as its anchored
// one, so when its parent changes size (a window resized) it still moves about its own place
// rather than about where that place used to be.

#include "fx/animation/parts/SimpleAnimationPosition.h"

class SimpleAnimationPositionRelative : public SimpleAnimationPosition {
public:
    engine::Vector3 initialPos{0, 0, 0};

    void start() override;
    void moveToTime(float time) override;

protected:
    engine::Vector3 base(const engine::Vector3&) const override { return initialPos; }
    bool relative() const override { return true; }

private:
    void takeBase();
    bool baseTaken_ = false;
    engine::Vector2 anchoredBase_{0, 0};
};

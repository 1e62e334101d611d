#pragma once
// As SimpleAnimationScaleXY, multiplying the scale the target had before the part first ran.

#include "fx/animation/parts/SimpleAnimationScaleXY.h"

class SimpleAnimationScaleXYRelative : public SimpleAnimationScaleXY {
public:
    engine::Vector3 initialScale{0, 0, 0};

    void start() override;
    void moveToTime(float time) override;

protected:
    engine::Vector3 base() const override { return initialScale; }

private:
    void takeBase();
    bool baseTaken_ = false;
};

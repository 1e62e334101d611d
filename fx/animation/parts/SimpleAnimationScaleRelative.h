#pragma once
// As SimpleAnimationScale, multiplying the scale the target had before the part first ran.

#include "fx/animation/parts/SimpleAnimationScale.h"

class SimpleAnimationScaleRelative : public SimpleAnimationScale {
public:
    engine::Vector3 initialScale{0, 0, 0};

    void start() override;
    void moveToTime(float time) override;

protected:
    std::string_view className() const override { return "SimpleAnimationScaleRelative"; }
    bool recounts() const override { return true; }
    engine::Vector3 base() const override { return initialScale; }

private:
    void takeBase();
    bool baseTaken_ = false;
};

/*
 * Fixes the centre of the drift in startFloat, then computes each position afresh from phase in
 * advanceFloat, so errors of position do not build up. startFloat has to run first, since it sets
 * that centre.
 */
#include "fx/motion/FloatyBase.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/helpers/SinCosLUT.h"
#include "fx/motion/FloatWave.h"

void FloatyBase::startFloat() {
    m_transform = transform();
    pos = transform()->localPosition();
    sinCosLUT = &SinCosLUT::GetDefaultInstance();
    if (!randomTweakage) return;
    // Objects with the same settings float out of step.
    phase = engine::Random::range(-25.0f, 25.0f);
    // Overwrites the tuning in place, so another call would vary values already varied.
    speed = floatwave::variedAxes(speed, 0.1f);
    magnitude = floatwave::variedAxes(magnitude, 0.1f);
}

void FloatyBase::advanceFloat() {
    phase += engine::Time::deltaTime();
    position = floatwave::positionAt(lut(), phase, speed, magnitude, pos);
    transform()->setLocalPosition(position);
}

const SinCosLUT& FloatyBase::lut() const {
    return sinCosLUT ? *sinCosLUT : SinCosLUT::GetDefaultInstance();
}

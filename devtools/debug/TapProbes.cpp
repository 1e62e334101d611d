#include "devtools/debug/TapProbes.h"

#include "foundation/log/TDebug.h"
#include "fx/flipbook/SpinningFilledImage.h"

void TapTester::onPointerClick(engine::PointerEventData&) {
    TDebug::LogBlue("Tapped!", this);
}

void TapToTryHit::onPointerDown(engine::PointerEventData&) {
    TDebug::LogBlue("BOMOSKOKSODKF", this);
    if (SpinningFilledImage* dial = spinner.get()) dial->tryTap();
}

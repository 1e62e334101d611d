/*
 * Animates the alpha of one image in answer to the two messages a panel mover broadcasts before it
 * moves. Each handler cancels the fade in progress, fixes a start and an end colour and hands them
 * to a timed interpolation that writes the blend back to the image.
 */
#include "ui/panels/PanelImageFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "foundation/timing/AnimationHelper.h"
#include "ui/panels/PanelMover.h"

#include <algorithm>

namespace {

constexpr float kDefaultDuration = 0.35f;

engine::AnimationCurve easing() {
    if (AnimationHelper* helper = AnimationHelper::instanceIfPresent())
        return helper->curveWithType(AnimationCurveType::easeInEaseOut);
    return engine::AnimationCurve::easeInOut(0, 0, 1, 1);
}

void blend(engine::Image* image, engine::Color from, engine::Color to, float v) {
    if (image == nullptr) return;
    // Clamped because an easing curve may overshoot. Fading from alpha 0 to 0.8, a value of 0.25
    // gives 0.2.
    const float t = std::clamp(v, 0.0f, 1.0f);
    image->setColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                     from.a + (to.a - from.a) * t});
}

} // namespace

PanelImageFader::PanelImageFader() {
    handle("panelWillMoveIn", &PanelImageFader::panelWillMoveIn);
    handle("panelWillMoveOut", &PanelImageFader::panelWillMoveOut);
}

float PanelImageFader::duration(bool movingIn) const {
    // Borrows the timing of the mover on the same object, so the fade lasts as long as the slide.
    if (const PanelMover* mover = getComponent<PanelMover>())
        return movingIn ? mover->easeIn : mover->easeOut;
    return kDefaultDuration;
}

void PanelImageFader::panelWillMoveIn() {
    // Two fades running together would both write the colour.
    stopAllRoutines();
    engine::Image* image = theImage.get();
    if (image == nullptr) return;
    engine::Color from = image->color();
    from.a = 0;
    image->setColor(from);
    engine::Color to = from;
    to.a = maxAlpha;
    engine::Handle<engine::Image> img(image);
    AnimationHelper::lerpMe(
        this, duration(true), [img, from, to](float v) { blend(img.get(), from, to, v); },
        [img, to] {
            if (engine::Image* i = img.get()) i->setColor(to);
        },
        easing());
}

void PanelImageFader::panelWillMoveOut() {
    stopAllRoutines();
    engine::Image* image = theImage.get();
    if (image == nullptr) return;
    // Starts from the present alpha, so a fade in that was cut short goes out without a jump.
    const engine::Color from = image->color();
    engine::Color to = from;
    to.a = 0;
    engine::Handle<engine::Image> img(image);
    AnimationHelper::lerpMe(
        this, duration(false), [img, from, to](float v) { blend(img.get(), from, to, v); },
        [img, to] {
            if (engine::Image* i = img.get()) i->setColor(to);
        },
        easing());
}

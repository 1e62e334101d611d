/*
 * Advances the arc's head each frame as a fraction of a turn, wraps it and paints the arc from it.
 * A tap tests that same stored fraction, so it judges the head as update last left it.
 */
#include "fx/flipbook/SpinningFilledImage.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "foundation/log/TDebug.h"

#include <cmath>
#include <string>

namespace {

void setFill(const engine::Handle<engine::Image>& image, float amount) {
    if (engine::Image* i = image.get()) i->setFillAmount(amount);
}

void setShown(const engine::Handle<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.get()) i->setEnabled(shown);
}

} // namespace

void SpinningFilledImage::update() {
    float f = fillAmount + rotationsPerSecond * engine::Time::deltaTime() * direction * randomFactor;
    // Keep the head in (0, 1] even after a long frame; wrapping only once would leave it outside
    // the dial for good and no tap could ever be good again.
    if (std::isfinite(f)) {
        f -= std::floor(f);
        // floor alone gives 0 for a whole turn; here that becomes 1, which isGoodTap counts as
        // outside the gap. A head of 1.25 wraps to 0.25, and -0.1 to 0.9.
        if (f <= 0) f += 1;
    } else {
        f = 1;
    }
    fillAmount = f;
    setFill(leadImage, f);

    float lag = f - width;
    if (lag < 0) lag += 1;
    setFill(lagImageBack, lag);
    setFill(lagImageFront, lag);

    // The tail exceeds the head only after wrapping: with width 0.1, a head at 0.05 puts the tail
    // at 0.95.
    const bool straddlesTop = lag > f;
    setShown(lagImageFront, !straddlesTop);
    setShown(lagImageBack, straddlesTop);
    setShown(leadImageBack, straddlesTop);
}

bool SpinningFilledImage::isGoodTap() const {
    return fillAmount < width;
}

void SpinningFilledImage::tryTap() {
    TDebug::Log("TRY!", this);
    if (!isGoodTap()) {
        TDebug::LogError("BAD!", this);
        return;
    }
    count += 1;
    if (engine::Text* label = countLabel.get()) label->setText(std::to_string(count));
    TDebug::LogGreen("GOOD!", this);
    direction = -direction;
    // Replaces the last factor instead of multiplying it, so changes of speed do not build up over
    // many taps.
    randomFactor = engine::Random::range(0.87f, 1.13f);
    width -= 0.0025f;
}

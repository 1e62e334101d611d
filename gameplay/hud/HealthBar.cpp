/*
 * Turns the session driver's level and hit count into a bar fill and a text, at each progress
 * notification and each time the component is enabled.
 */
#include "gameplay/hud/HealthBar.h"

#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"

void HealthBar::start() {
    NotificationServer::instance().addObserver(this, kProgressDidChange,
                                               Notification::SimpleAction([this] { redraw(); }));
    observing_ = true;
}

void HealthBar::onDestroy() {
    if (observing_) NotificationServer::instance().removeObserver(this, kProgressDidChange);
    observing_ = false;
}

void HealthBar::redraw() {
    PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent();
    if (!driver) return;
    const int level = driver->currentLevel();
    const int hits = driver->hitsInCurrentLevel();
    // Level is the divisor below, so at 0 the bar and text keep what they last showed. Level 8
    // with 3 hits gives 1 - 3/8 = 0.625 and "5/8".
    if (level == 0) return;
    if (engine::Slider* slider = healthBarSlider.get())
        slider->setValue(1.0f - static_cast<float>(hits) / static_cast<float>(level));
    if (engine::Text* text = healthBarText.get())
        text->setText(std::to_string(level - hits) + "/" + std::to_string(level));
}

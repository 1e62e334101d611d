#include "ui/layout/ButtonDebouncer.h"

#include "engine/core/Time.h"
#include "engine/core/ui/Button.h"

void ButtonDebouncer::start() {
    engine::Button* button = getComponent<engine::Button>();
    theButton = button;
    if (button == nullptr) return;
    theButtonEvent = std::move(button->onClick());
    button->onClick() = engine::UIEvent<>{};
    engine::Handle<ButtonDebouncer> self(this);
    button->onClick().addListener([self] {
        if (ButtonDebouncer* d = self.get()) d->buttonWasPressed();
    });
}

void ButtonDebouncer::buttonWasPressed() {
    const float now = engine::Time::timeSinceLevelLoad();
    // A clock behind the last press means a scene was loaded since (a button kept across loads);
    // without this the button would stay dead for as long as the previous scene had run.
    const bool clockRestarted = now < lastClickedTime;
    if (!clockRestarted && now - lastClickedTime < debounceTime) return;
    lastClickedTime = now;
    theButtonEvent.invoke();
}

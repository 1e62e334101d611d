#include "fx/boot/BootLoadingPanel.h"

#include "foundation/log/TDebug.h"

void BootLoadingPanel::awake() {
    if (SimpleAnimator* fade = fadeAnimation.get()) fade->moveToFront();
}

void BootLoadingPanel::startAnimation() {
    engine::Handle<engine::GameObject> root = rootUIObjectToDestroy;
    SimpleAnimator* fade = fadeAnimation.get();
    if (fade == nullptr) {
        // Without its timeline the overlay would cover the game for good: take it away at once.
        TDebug::LogWarning(
            "[BootLoadingPanel] No fade animation is set; removing the loading overlay at once.", this);
        if (engine::GameObject* go = root.get()) engine::destroy(go);
        return;
    }
    fade->moveToFront();
    fade->goForward([root] {
        if (engine::GameObject* go = root.get()) engine::destroy(go);
    });
}

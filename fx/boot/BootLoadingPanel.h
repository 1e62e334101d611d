#pragma once
// The loading overlay that covers the screen while the game boots. When the game starts, the
// game flow finds it and calls startAnimation(): the overlay's timeline fades it out and its root
// object is destroyed at the end of the fade.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "fx/animation/SimpleAnimator.h"

class BootLoadingPanel : public engine::Component {
public:
    engine::Handle<SimpleAnimator> fadeAnimation;
    engine::Handle<engine::GameObject> rootUIObjectToDestroy;

    // Shows the opening pose, so the overlay covers the first frame.
    void awake() override;
    void startAnimation();
    void finishLoad() { startAnimation(); }
};

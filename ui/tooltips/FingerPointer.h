#pragma once
// The tutorial pointer: a finger carried by a TargetFollower. Sent to an anchor, it glides there,
// then taps (switching between its up and down pictures every `downTime` seconds) until the
// player presses the anchored button.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Image;
}
class TargetFollower;

class FingerPointer : public engine::Component {
public:
    std::vector<engine::Handle<engine::Image>> fingerUp;
    std::vector<engine::Handle<engine::Image>> fingerDown;
    float downTime = 1; // seconds per pose
    engine::Handle<TargetFollower> follower;

    // `newNotify` runs when the anchored button is pressed after the finger arrived.
    void moveTo(std::string_view targetKey, float moveTime, std::function<void()> newNotify);
    void startTapping();
    void stopTapping();
    void goAway();

private:
    engine::Routine tap();
    void showFinger(bool isDown);
};

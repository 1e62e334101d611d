#pragma once
// Carries the tutorial pointer: waits at its parking space, glides to an anchor, then follows it
// each frame (so it keeps up with a moving button) and reports presses of the anchored button.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "ui/tooltips/TargetAnchor.h"

#include <functional>
#include <string_view>

namespace engine {
class Button;
}

class TargetFollower : public engine::Component {
public:
    using Callback = std::function<void()>;

    engine::Handle<TargetAnchor> myTarget;
    Callback targetPressedCallback;
    engine::Vector3 parkingSpace{0, 0, 0}; // world position

    // Over the active anchors of the scene; ids compared without regard to case.
    static void enableTargetButton(std::string_view targetID, bool enabled);
    static engine::Button* targetButtonWithID(std::string_view targetID);
    static bool targetIsAvailable(std::string_view targetID);

    TargetAnchor* findTarget(std::string_view targetID) const;
    void findAndTarget(std::string_view targetID);
    void target(TargetAnchor* newTarget);
    // Glides on the ease-in-ease-out curve to where the anchor is now, then targets it and calls
    // `arrived`. Without an anchor (or when it is gone by the end) it stays parked.
    void moveToTarget(TargetAnchor* newTarget, float time, Callback arrived);
    // Forgets the target and parks, whatever `doPark` says.
    void untarget(bool doPark = true);
    void notifiyWhenTargetPressed(Callback callback);
    engine::Button* targetedButton() const;
    bool isGliding() const { return gliding_; }

    void update() override;

private:
    static TargetAnchor* anchorWithID(std::string_view targetID);
    void park();
    void targetPressed();
    void follow();

    engine::RoutineHandle glide_;
    bool gliding_ = false;
};

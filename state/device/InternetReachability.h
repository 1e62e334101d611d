#pragma once
// The boot step that asks once whether the internet can be reached, and keeps the answer for the
// run (the advertising part reads it before offering a video). The boot waits for the answer, at
// most about five seconds; with no network at all it goes on at once.

#include "foundation/boot/BootableComponent.h"

class InternetReachability : public BootableComponent {
public:
    static inline bool internetIsAvailable = false;

    void bootstrap(Completion complete) override;
};

#pragma once
// Something that must act when the app goes to the background (or quits) and when it returns.
// Register with ApplicationPauseController::registerForPauses from a boot step.

class IPauseable {
public:
    virtual ~IPauseable() = default;
    virtual void prepareForPause() = 0;
    virtual void appDidReturnFromPause() = 0;
};

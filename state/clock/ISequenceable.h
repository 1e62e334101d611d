#pragma once
// Something the game clock ticks now and then with whole seconds of real or game time.

class ISequenceable {
public:
    virtual ~ISequenceable() = default;
    // True: ticked with real time; false: with game time.
    virtual bool requiresRealTime() = 0;
    virtual void setTicks(int ticks) = 0;
};

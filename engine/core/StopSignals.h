#pragma once
// SIGINT and SIGTERM ask the frame loop to stop; the loop then quits through the normal path.
// Anything that may wait (a network transfer) looks here too, so a stop is never held up by it.

namespace engine {

class StopSignals {
public:
    static void install();
    static bool stopRequested();
    static void reset();
};

} // namespace engine

#pragma once
// SIGINT and SIGTERM ask the frame loop to stop; the loop then quits through the normal path.

namespace engine {

class StopSignals {
public:
    static void install();
    static bool stopRequested();
    static void reset();
};

} // namespace engine

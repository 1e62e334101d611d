#pragma once
// Delivers platform answers on the main thread on a later frame, never inside the call that asked,
// so a caller's state is settled before its callback runs. A hidden keep-alive object of the
// running engine drains the queue once a frame; answers queued for an engine that has gone are
// dropped with it.

#include <cstddef>
#include <functional>

namespace platform {

class LaterFrame {
public:
    static void post(std::function<void()> task);
    // Runs every task queued before this frame began. The pump calls it; tests need not.
    static void runDue();
    static size_t pendingCount();
};

} // namespace platform

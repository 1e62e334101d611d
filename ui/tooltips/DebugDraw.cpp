/*
 * Hands a cross to the drawer installed in the one shared set of hooks, and does nothing while
 * none is installed.
 */
#include "ui/tooltips/DebugDraw.h"

#include "engine/core/Log.h"

#include <exception>
#include <utility>

namespace {
DebugDrawHooks debugDrawHooks;
} // namespace

DebugDrawHooks& DebugDrawHooks::current() {
    return debugDrawHooks;
}

void DebugDraw::drawCross(const engine::Vector3& position, float size) {
    const auto& crossDrawer = DebugDrawHooks::current().drawCross;
    if (!crossDrawer) return;
    // A drawer's std::exception ends here as a log line, so the caller carries on.
    try {
        crossDrawer(position, size);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("[DebugDraw] Cross drawer failed: ") + e.what());
    }
}

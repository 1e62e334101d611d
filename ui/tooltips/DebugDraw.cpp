#include "ui/tooltips/DebugDraw.h"

#include "engine/core/Log.h"
#include "foundation/hooks/Hook.h"

#include <exception>
#include <utility>

namespace {
Hook<void(const engine::Vector3&, float)> crossDrawer{"DebugDraw.setCrossDrawer"};
} // namespace

void DebugDraw::setCrossDrawer(CrossDrawer drawer) {
    crossDrawer = std::move(drawer);
}

void DebugDraw::drawCross(const engine::Vector3& position, float size) {
    if (!crossDrawer) return;
    try {
        crossDrawer(position, size);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("[DebugDraw] Cross drawer failed: ") + e.what());
    }
}

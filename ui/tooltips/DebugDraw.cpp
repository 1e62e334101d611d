#include "ui/tooltips/DebugDraw.h"

#include "engine/core/Log.h"

#include <exception>
#include <utility>

namespace {
DebugDraw::LineDrawer& drawer() {
    static DebugDraw::LineDrawer instance;
    return instance;
}
} // namespace

void DebugDraw::setLineDrawer(LineDrawer lineDrawer) {
    drawer() = std::move(lineDrawer);
}

void DebugDraw::clearLineDrawer() {
    drawer() = nullptr;
}

void DebugDraw::drawCross(const engine::Vector3& position, float size) {
    const LineDrawer& draw = drawer();
    if (!draw) return;
    const engine::Vector3 axes[] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    try {
        for (const engine::Vector3& axis : axes) {
            const engine::Vector3 reach{axis.x * size, axis.y * size, axis.z * size};
            draw({position.x - reach.x, position.y - reach.y, position.z - reach.z},
                 {position.x + reach.x, position.y + reach.y, position.z + reach.z});
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("[DebugDraw] Line drawer failed: ") + e.what());
    }
}

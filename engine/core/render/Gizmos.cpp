/*
 * Collects debug lines into one shared list and draws them over the frame as thin quads. The
 * colour, the overlay switch and the list live in a single state object. A pass runs collect()
 * first, which empties the list and lets components refill it, and then drawOverlay(), which only
 * reads it. Each line records whether it is in canvas pixels, and that decides its mapping to the
 * target.
 */
#include "engine/core/render/Gizmos.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Renderer.h"
#include "engine/core/ui/Canvas.h"

#include <cmath>
#include <exception>

namespace engine {
namespace {

struct State {
    Color color = Color::white;
    bool overlay = false;
    std::vector<Gizmos::Line> lines;
    // Set while a component draws in the overlay's pass: its lines are in canvas pixels.
    bool drawerOnCanvas = false;
};

State& state() {
    static State s;
    return s;
}

constexpr int kCircleSegments = 32;
constexpr float kLineWidth = 2;

} // namespace

Color Gizmos::color() {
    return state().color;
}

void Gizmos::setColor(const Color& color) {
    state().color = color;
}

void Gizmos::drawLine(const Vector3& from, const Vector3& to) {
    State& s = state();
    // The colour and the canvas flag are copied into the line, so later changes to either leave
    // lines already drawn as they are.
    s.lines.push_back({from, to, s.color, s.drawerOnCanvas});
}

void Gizmos::drawRay(const Vector3& from, const Vector3& direction) {
    drawLine(from, from + direction);
}

void Gizmos::drawWireSphere(const Vector3& center, float radius) {
    const float step = 2 * 3.14159265f / kCircleSegments;
    // The planes are XY, XZ and YZ in turn. With 32 segments in each, one sphere adds 96 lines.
    for (int plane = 0; plane < 3; ++plane) {
        const auto point = [&](int i) {
            const float c = radius * std::cos(step * static_cast<float>(i));
            const float s = radius * std::sin(step * static_cast<float>(i));
            if (plane == 0) return center + Vector3{c, s, 0};
            if (plane == 1) return center + Vector3{c, 0, s};
            return center + Vector3{0, c, s};
        };
        // The last segment runs to point 32, a full turn, which closes the circle.
        for (int i = 0; i < kCircleSegments; ++i)
            drawLine(point(i), point(i + 1));
    }
}

bool Gizmos::overlayEnabled() {
    return state().overlay;
}

void Gizmos::setOverlayEnabled(bool enabled) {
    state().overlay = enabled;
    // Without this the lines of the last pass would still be returned by lines() after the overlay
    // is off.
    if (!enabled) clear();
}

const std::vector<Gizmos::Line>& Gizmos::lines() {
    return state().lines;
}

void Gizmos::clear() {
    state().lines.clear();
}

void Gizmos::collect() {
    clear();
    State& s = state();
    for (Component* component : findObjectsOfType<Component>()) {
        if (!component->isActiveAndEnabled()) continue;
        s.drawerOnCanvas = component->getComponentInParent<Canvas>() != nullptr;
        // Each component starts with the same colour, whatever the one before it set. The restore
        // below the catch also runs after a std::exception, so one failing component neither ends
        // the pass nor tints the next.
        const Color before = s.color;
        try {
            component->onDrawGizmos();
        } catch (const std::exception& e) {
            Log::error(std::string("Gizmos: ") + component->name() + " failed to draw: " + e.what());
        }
        s.color = before;
    }
    // Lines drawn outside a pass count as world lines, so the flag must not keep the last
    // component's value.
    s.drawerOnCanvas = false;
}

void Gizmos::drawOverlay(Renderer& renderer) {
    const State& s = state();
    if (s.lines.empty()) return;
    const PixelSize target = renderer.targetSize();
    // Canvas units are target pixels with y up.
    const Affine2D canvas{1, 0, 0, -1, 0, static_cast<float>(target.height)};
    const Camera* camera = Camera::main();
    const Affine2D world = camera != nullptr ? camera->worldToTargetPixels() : canvas;
    // Removes any mask left by earlier drawing, which would otherwise cut the lines off.
    renderer.setClip(nullptr);
    for (const Line& line : s.lines) {
        // Without a main camera, world lines use the canvas mapping as well. On a target 1080 high
        // that puts y = 0 at pixel row 1080 and y = 1080 at row 0.
        const Affine2D& toPixels = line.inCanvasPixels || camera == nullptr ? canvas : world;
        const Vector2 a = toPixels.apply({line.from.x, line.from.y});
        const Vector2 b = toPixels.apply({line.to.x, line.to.y});
        const Vector2 along{b.x - a.x, b.y - a.y};
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        // A line seen end-on (along z in this 2D view) has no length on the screen.
        if (!(length > 0.01f) || !std::isfinite(length)) continue;
        // Half the line width, at right angles to the line. From (0, 0) to (10, 0) this is (0, 1),
        // so the quad spans y from -1 to 1.
        const Vector2 side{-along.y / length * kLineWidth / 2, along.x / length * kLineWidth / 2};
        const Vertex vertices[4] = {{{a.x + side.x, a.y + side.y}, line.color, {}},
                                    {{b.x + side.x, b.y + side.y}, line.color, {}},
                                    {{b.x - side.x, b.y - side.y}, line.color, {}},
                                    {{a.x - side.x, a.y - side.y}, line.color, {}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        renderer.drawGeometry(DrawSource::none(), vertices, indices, DrawStyle{});
    }
}

} // namespace engine

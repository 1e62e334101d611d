/*
 * Finds the enabled cameras and converts points between world, viewport and screen space.
 * Conversions between world and screen pass through viewport space, and pixelRect supplies the
 * size and aspect they share. worldToTargetPixels folds the same mapping into one matrix, but with
 * y running down, so its results differ from worldToScreenPoint.
 */
#include "engine/core/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/render/PlaneRotation.h"
#include "engine/core/render/Screen.h"
#include "engine/core/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

Camera* Camera::main() {
    // The list is sorted by depth, so among several tagged cameras the one with the lowest depth
    // is returned.
    for (Camera* c : allCameras())
        if (c->gameObject()->tag() == "MainCamera") return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> all;
    if (Engine* e = Engine::current())
        e->list(ListId::Camera).forEach([&](Component* c) {
            if (c->isActiveAndEnabled()) all.push_back(static_cast<Camera*>(c));
        });
    // A stable sort keeps cameras of equal depth in the order the engine listed them.
    std::stable_sort(all.begin(), all.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return all;
}

int Camera::targetWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}
int Camera::targetHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    // Edges are clamped before scaling: on a target 1920 wide, edges at 0.5 and 1.5 become 960 and
    // 1920.
    float x0 = Mathf::clamp01(rect.xMin()) * w, x1 = Mathf::clamp01(rect.xMax()) * w;
    float y0 = Mathf::clamp01(rect.yMin()) * h, y1 = Mathf::clamp01(rect.yMax()) * h;
    return Rect::minMaxRect(x0, y0, x1, y1);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty viewport reports 1, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
    Vector3 pos = transform()->position();
    // Turning by the negated camera angle brings the offset into the camera's own axes.
    Vector2 local = rotateDegrees({world.x - pos.x, world.y - pos.y}, -transform()->eulerAngles().z);
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // With size 5 and aspect 2, halfW is 10, so a local x of 5 gives 5 / 20 + 0.5 = 0.75. A zero
    // extent maps to the centre.
    float vx = halfW != 0 ? local.x / (2 * halfW) + 0.5f : 0.5f;
    float vy = halfH != 0 ? local.y / (2 * halfH) + 0.5f : 0.5f;
    return {vx, vy, world.z - pos.z};
}

Vector3 Camera::viewportToWorldPoint(const Vector3& v) const {
    Vector3 pos = transform()->position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // Reverses worldToViewportPoint: 0.75 becomes 0.25 * 2 * 10 = 5.
    Vector2 local{(v.x - 0.5f) * 2 * halfW, (v.y - 0.5f) * 2 * halfH};
    Vector2 w = rotateDegrees(local, transform()->eulerAngles().z);
    return {pos.x + w.x, pos.y + w.y, pos.z + v.z};
}

Vector3 Camera::viewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::screenToViewportPoint(const Vector3& s) const {
    Rect r = pixelRect();
    // A viewport without width or height gives 0 on that axis.
    return {r.width != 0 ? (s.x - r.x) / r.width : 0, r.height != 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Rect Camera::worldBounds() const {
    Vector3 pos = transform()->position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return Rect::minMaxRect(pos.x - halfW, pos.y - halfH, pos.x + halfW, pos.y + halfH);
}

Affine2D Camera::worldToTargetPixels() const {
    // world -> camera local (rotate by -angle about the camera) -> pixels.
    Vector3 pos = transform()->position();
    float angle = -transform()->eulerAngles().z * Mathf::deg2Rad;
    float cs = std::cos(angle), sn = std::sin(angle);
    Rect r = pixelRect();
    float halfH = orthographicSize != 0 ? orthographicSize : 1e-6f;
    // 1080 pixels at size 5 give 108 per unit. One factor serves both axes because the aspect
    // comes from this same rectangle.
    float k = r.height / (2 * halfH); // pixels per world unit
    float h = static_cast<float>(targetHeight());
    // local = R (w - pos); px = r.x + r.w/2 + k local.x; py = h - (r.y + r.h/2 + k local.y)
    Affine2D m;
    m.a = k * cs;
    m.c = -k * sn;
    // b and d carry a minus sign because target y runs down while local y runs up.
    m.b = -k * sn;
    m.d = -k * cs;
    float cx = r.x + r.width / 2, cy = h - (r.y + r.height / 2);
    // The translation is chosen so that the camera's own position lands on the viewport's centre
    // (cx, cy).
    m.tx = cx - (m.a * pos.x + m.c * pos.y);
    m.ty = cy - (m.b * pos.x + m.d * pos.y);
    return m;
}

} // namespace engine

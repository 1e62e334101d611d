#pragma once
// An orthographic camera: it sees orthographicSize world units above and below its position,
// as many times the aspect to each side, and draws that into its viewport rectangle of the
// screen or of its target render texture. Cameras draw in order of depth.
//
// Screen points are pixels of the camera's target from its bottom-left corner; viewport points
// run 0..1 across the camera's rectangle; z of a world point returned from a screen or viewport
// point is the z given (its distance in front of the camera plus the camera's z).

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/core/render/DrawContext.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    Camera() { joinRegistry(ListId::Camera); }
    float orthographicSize = 5;
    Color backgroundColor{49 / 255.0f, 77 / 255.0f, 121 / 255.0f, 0};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;
    Rect rect{0, 0, 1, 1}; // normalised viewport
    std::shared_ptr<RenderTexture> targetTexture;
    uint32_t cullingMask = 0xFFFFFFFFu; // bit n: renderers on layer n

    // The tagged "MainCamera" that is enabled, else nullptr.
    static Camera* main();
    // Enabled cameras in depth order (ties in scene order).
    static std::vector<Camera*> allCameras();

    // Target size in pixels (the screen or the render texture).
    int targetWidth() const;
    int targetHeight() const;
    // The viewport in screen pixels (origin bottom-left).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 worldToViewportPoint(const Vector3& world) const;
    Vector3 viewportToWorldPoint(const Vector3& viewport) const;
    Vector3 worldToScreenPoint(const Vector3& world) const;
    Vector3 screenToWorldPoint(const Vector3& screen) const;
    Vector3 screenToViewportPoint(const Vector3& screen) const;
    Vector3 viewportToScreenPoint(const Vector3& viewport) const;
    // The world rectangle the camera sees (without rotation).
    Rect worldBounds() const;

    // World units to target pixels (y down), for drawing.
    Affine2D worldToTargetPixels() const;
};

} // namespace engine

/*
 * Picks the camera's orthographic size from the screen's aspect and leaves the camera's size alone
 * when no rule applies.
 */
#include "ui/screen/CameraAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "ui/screen/ScreenFacts.h"

#include <cmath>

std::optional<float> CameraAdjuster::orthographicSizeFor(float aspect) const {
    if (aspect > 1.0f) return wideScreenOrthoSize;
    // The visible width is twice the size times the aspect. With the defaults, aspect 0.5 shows 16
    // of the 18 wanted, so the size becomes 18; at 0.5625 exactly 18 fits and nothing changes.
    if (aspect > 0.0f && 2.0f * defaultOrthographicSize * aspect < minimumWidth)
        return std::ceil(minimumWidth / aspect * 0.5f);
    return std::nullopt;
}

void CameraAdjuster::start() {
    fit();
}

void CameraAdjuster::fit() {
    engine::Camera* camera = getComponent<engine::Camera>();
    if (camera == nullptr) return;
    if (std::optional<float> size = orthographicSizeFor(screenfacts::aspect()))
        camera->orthographicSize = *size;
}

/*
 * Rejects every screen point, whatever the point or camera.
 */
#include "ui/layout/MakeUIInvisibleToEvents.h"

bool MakeUIInvisibleToEvents::IsRaycastLocationValid(engine::Vector2, const engine::Camera*) const {
    return false;
}

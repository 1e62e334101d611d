#include "devtools/debug/CollisionBox.h"

#include "devtools/debug/GizmoExtensions.h"
#include "engine/core/Transform.h"

#include <cmath>

CollisionBox::Bounds CollisionBox::worldBounds() const {
    const engine::Transform* t = transform();
    const engine::Vector3 scale = t->lossyScale();
    const engine::Vector3 half{std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2,
                               std::fabs(size.z * scale.z) / 2};
    const Quaternion r = GizmoExtensions::rotationOf(t);
    // The box's turned axes, each reaching its half size, spread over the world axes.
    const engine::Vector3 axes[3] = {r.rotate({half.x, 0, 0}), r.rotate({0, half.y, 0}),
                                     r.rotate({0, 0, half.z})};
    engine::Vector3 extent;
    for (const engine::Vector3& a : axes) {
        extent.x += std::fabs(a.x);
        extent.y += std::fabs(a.y);
        extent.z += std::fabs(a.z);
    }
    return {t->transformPoint(center), extent};
}

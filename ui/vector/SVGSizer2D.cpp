#include "ui/vector/SVGSizer2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/render/VectorRenderer.h"

void SVGSizer2D::resize() {
    if (myTransform.get() == nullptr) myTransform = transform();
    if (theSVG.get() == nullptr) theSVG = getComponent<engine::VectorRenderer>();
    engine::VectorRenderer* svg = theSVG.get();
    engine::Transform* t = myTransform.get();
    if (svg == nullptr || t == nullptr) return;

    const engine::Vector3 rotation = t->eulerAngles();
    const engine::Vector3 formerScale = t->localScale();
    t->setEulerAngles({0, 0, 0});
    t->setLocalScale({1, 1, 1});

    const engine::Rect bounds = svg->worldBounds();
    const float sx = bounds.width < 0 ? -bounds.width : bounds.width;
    const float sy = bounds.height < 0 ? -bounds.height : bounds.height;
    const bool useWidth = sx > sy;
    // Dividing by an empty extent would scale the object to infinity.
    const bool sizable = preserveAspect ? (useWidth ? sx > 0 : sy > 0) : (sx > 0 && sy > 0);
    if (!sizable) {
        t->setLocalScale(formerScale);
    } else {
        const float fx = width / sx;
        const float fy = height / sy;
        if (preserveAspect) {
            const float f = useWidth ? fx : fy;
            t->setLocalScale({f, f, f});
        } else {
            t->setLocalScale({fx, fy, 1});
        }
    }
    t->setEulerAngles(rotation);
}

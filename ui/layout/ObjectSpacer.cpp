/*
 * Places children by stepping a running position, then optionally shifts the whole line sideways
 * to centre it. Adding one object computes its place from the child count and leaves the others
 * alone. While editing, a changed step triggers a full layout.
 */
#include "ui/layout/ObjectSpacer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "ui/layout/ChildLayout.h"

ObjectSpacer::ObjectSpacer() {
    handle("spaceObjects", &ObjectSpacer::spaceObjects);
    handle("clearObjects", &ObjectSpacer::clearObjects);
}

void ObjectSpacer::awake() {
    // Removes this component alone; the object and its laid-out children stay.
    if (destroyOnCreate && engine::Application::isPlaying()) engine::destroy(this);
}

engine::Vector2 ObjectSpacer::firstPosition() const {
    if (offsetFirstItem) return {horizontalSpace * 0.5f, verticalSpace * 0.5f};
    return {0, 0};
}

void ObjectSpacer::spaceObjects() {
    const std::vector<engine::GameObject*> items = childlayout::children(gameObject());
    if (items.empty()) return;
    engine::Vector2 p = firstPosition();
    for (engine::GameObject* child : items) {
        child->transform()->setLocalPosition({p.x, p.y, 0});
        p.x += horizontalSpace;
        p.y -= verticalSpace;
        lastItemPosition = child->transform()->localPosition();
    }
    if (!centerItems) return;
    // By now p.x is one step past the last child. Three children 100 apart, starting at 0, leave
    // p.x at 300, so the shift is 150 - 50 = 100 and they end at -100, 0 and 100.
    const float shift = p.x * 0.5f - horizontalSpace * 0.5f;
    for (engine::GameObject* child : items) {
        engine::Vector3 q = child->transform()->localPosition();
        q.x -= shift;
        child->transform()->setLocalPosition(q);
        lastItemPosition = q;
    }
}

void ObjectSpacer::clearObjects() {
    childlayout::clear(gameObject());
}

void ObjectSpacer::placeObject(engine::GameObject* newObject) {
    if (newObject == nullptr) return;
    // Counted before adopting, so n is the newcomer's index: with two children and a step of 100
    // it lands at x = 200.
    const float n = static_cast<float>(gameObject()->childCount());
    childlayout::adopt(gameObject(), newObject);
    // The adoption can be refused, for example for an ancestor of this object; such an object
    // keeps its position.
    if (newObject->parent() != gameObject()) return;
    const engine::Vector2 s = firstPosition();
    newObject->transform()->setLocalPosition({s.x + n * horizontalSpace, s.y - n * verticalSpace, 0});
}

void ObjectSpacer::refreshWhileEditing() {
    if (engine::Application::isPlaying()) return;
    if (verticalSpace == lastVertSpace && horizontalSpace == lastHorizSpace) return;
    spaceObjects();
    lastVertSpace = verticalSpace;
    lastHorizSpace = horizontalSpace;
}

/*
 * Fills a grid row by row from the active children, in sibling order. Adding an object or changing
 * a spacing or the column count while editing lays the whole grid out again.
 */
#include "ui/layout/ObjectSpacerGrid.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "ui/layout/ChildLayout.h"

ObjectSpacerGrid::ObjectSpacerGrid() {
    handle("spaceObjects", &ObjectSpacerGrid::spaceObjects);
    handle("clearObjects", &ObjectSpacerGrid::clearObjects);
}

void ObjectSpacerGrid::spaceObjects() {
    // Zero or negative columns would never end a row (and centring would go the wrong way).
    const int cols = columns < 1 ? 1 : columns;
    // Three columns 100 apart start at -100 and end at 100. A part-filled last row starts at the
    // same x.
    const float x0 = center ? -horizontalSpace * static_cast<float>(cols - 1) * 0.5f : 0.0f;
    float x = x0;
    float y = 0;
    float z = 0;
    int k = 0;
    for (engine::GameObject* child : childlayout::children(gameObject())) {
        // Inactive children take no cell, so showing or hiding one calls for a new layout.
        if (!child->activeInHierarchy()) continue;
        child->transform()->setLocalPosition({x, y, z});
        x += horizontalSpace;
        // k counts the cells filled in this row; reaching cols starts the next one.
        if (++k < cols) continue;
        k = 0;
        x = x0;
        if (swapYandZ)
            z -= verticalSpace;
        else
            y -= verticalSpace;
    }
}

void ObjectSpacerGrid::clearObjects() {
    childlayout::clear(gameObject());
}

void ObjectSpacerGrid::placeObject(engine::GameObject* newObject) {
    if (newObject == nullptr) return;
    childlayout::adopt(gameObject(), newObject);
    // Everything is placed again because, with hidden children skipped, the child count does not
    // tell the free cell.
    spaceObjects();
}

void ObjectSpacerGrid::refreshWhileEditing() {
    if (engine::Application::isPlaying() || !placeOnGizmos) return;
    if (verticalSpace == lastVertSpace && horizontalSpace == lastHorizSpace && columns == lastColumns) return;
    spaceObjects();
    lastVertSpace = verticalSpace;
    lastHorizSpace = horizontalSpace;
    lastColumns = columns;
}

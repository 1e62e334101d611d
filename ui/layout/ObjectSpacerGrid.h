#pragma once
// Lays its active children out in rows of a fixed number of columns, filling each row before
// moving down (or, for a grid lying flat, back along z). A tool for laying out scenes.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class ObjectSpacerGrid : public engine::Component {
public:
    int columns = 2;
    float verticalSpace = 50;
    float horizontalSpace = 50;
    float lastVertSpace = 0;
    float lastHorizSpace = 0;
    int lastColumns = 0;
    bool swapYandZ = false;
    bool center = false;
    bool placeOnGizmos = false;

    // Children not active in the hierarchy keep their place and take no cell. Fewer than one
    // column counts as one.
    ObjectSpacerGrid();

    void spaceObjects();
    void clearObjects();
    // Makes the object a child and lays all the children out again.
    void placeObject(engine::GameObject* newObject);

    // The scene-authoring pass: with placeOnGizmos, lays out again when the spacing changed.
    void refreshWhileEditing();
};

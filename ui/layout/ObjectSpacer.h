#pragma once
// Lays its children out in a line, each a fixed step right and down from the one before. A tool
// for laying out scenes; it can take itself off when its object is created in the running game.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class GameObject;
}

class ObjectSpacer : public engine::Component {
public:
    float verticalSpace = 100;
    float horizontalSpace = 0;
    engine::Vector3 lastItemPosition{0, 0, 0};
    float lastVertSpace = 0;
    float lastHorizSpace = 0;
    bool offsetFirstItem = false;
    bool centerItems = false;
    bool destroyOnCreate = false;

    void awake() override;

    ObjectSpacer();

    void spaceObjects();
    void clearObjects();
    // Makes the object the next child and puts it one step after the others (not centred).
    void placeObject(engine::GameObject* newObject);

    // The scene-authoring pass: lays out again when the steps changed since the last one. A
    // build without a scene editor calls it (or spaceObjects) from its tooling.
    void refreshWhileEditing();

private:
    engine::Vector2 firstPosition() const;
};

/*
 * Describes where a widget sits and applies that to objects. The static makers only fill in a
 * Place; nothing in the scene changes until place() copies it to a RectTransform, which it adds if
 * the object has none. box() creates a child and places it, and picture() puts an image on such a
 * box.
 */
#include "game/scenes/widgets/Places.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Picture.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/RectTransform.h"

using engine::GameObject;
using engine::Vector2;

namespace widgets {

namespace {

// A layout child remembers the size its place asked for.
constexpr float kNoSize = -1;

} // namespace

Place Place::at(Vector2 position, Vector2 size) {
    Place p;
    p.position = position;
    p.size = size;
    return p;
}

Place Place::top(float fromTop, Vector2 size, float x) {
    // corner() flips the inset on any axis whose anchor is 0.5 or more, so x goes in negated and
    // comes out as given: x = 30 is passed as -30 and ends as position 30, to the right of the
    // centre.
    return corner({0.5f, 1}, {-x, fromTop}, size);
}

Place Place::bottom(float fromBottom, Vector2 size, float x) {
    return corner({0.5f, 0}, {-x, fromBottom}, size);
}

Place Place::corner(Vector2 anchor, Vector2 inset, Vector2 size) {
    Place p;
    p.anchorMin = p.anchorMax = anchor;
    p.pivot = anchor;
    p.position = {anchor.x < 0.5f ? inset.x : -inset.x, anchor.y < 0.5f ? inset.y : -inset.y};
    p.size = size;
    return p;
}

Place Place::fill(float margin) {
    Place p;
    // The anchors span the parent, so size counts from the parent's own: a margin of 10 gives -20,
    // 10 for each side.
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 1};
    p.size = {-2 * margin, -2 * margin};
    return p;
}

Place Place::band(float fromTop, float height, float margin) {
    Place p;
    p.anchorMin = {0, 1};
    p.anchorMax = {1, 1};
    p.pivot = {0.5f, 1};
    p.position = {0, -fromTop};
    p.size = {-2 * margin, height};
    return p;
}

Place Place::inLayout(Vector2 size) {
    Place p;
    p.size = size;
    // Marks the place for a LayoutElement: the group sizes the child, this is what it asks for.
    p.anchorMin = {kNoSize, kNoSize};
    return p;
}

std::shared_ptr<engine::Picture> art(std::string_view id) {
    if (id.empty()) return nullptr;
    return engine::Picture::load("art/" + std::string(id) + ".svg");
}

engine::RectTransform* place(GameObject* object, const Place& where) {
    auto* rect = object->getComponent<engine::RectTransform>();
    if (!rect) rect = object->addComponent<engine::RectTransform>();
    // Only inLayout() writes this mark. The branch returns before the anchors are applied, as -1
    // is a flag here and no real anchor; the place's pivot and position go unused.
    if (where.anchorMin.x == kNoSize) {
        auto* element = object->addComponent<engine::LayoutElement>();
        element->preferredWidth = where.size.x;
        element->preferredHeight = where.size.y;
        element->minWidth = where.size.x;
        element->minHeight = where.size.y;
        rect->setSizeDelta(where.size);
        return rect;
    }
    rect->setAnchors(where.anchorMin, where.anchorMax);
    rect->setPivot(where.pivot);
    rect->setSizeDelta(where.size);
    rect->setAnchoredPosition(where.position);
    return rect;
}

GameObject* box(GameObject* parent, std::string name, const Place& where) {
    GameObject* object = GameObject::create(std::move(name), parent);
    place(object, where);
    return object;
}

engine::Image* picture(GameObject* parent, std::string name, std::string_view artId, const Place& where,
                       bool preserveAspect) {
    GameObject* object = box(parent, std::move(name), where);
    auto* image = object->addComponent<engine::Image>();
    image->picture = art(artId);
    image->preserveAspect = preserveAspect;
    image->raycastTarget = false;
    return image;
}

} // namespace widgets

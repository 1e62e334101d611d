/*
 * Builds UI objects in code for tests, each builder returning the object or component a test is
 * likely to go on with. The builders stack: text and image start from rect, button from image, and
 * scrollList from image and stretched. Objects are created under the parent passed in, while
 * canvas and eventSystem take none and make the roots.
 */
#pragma once
// Small builders for UI test scenes: a canvas, rectangles, images, texts, buttons and a scroll
// list, placed by anchored position and size like scene data would.

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasScaler.h"
#include "engine/core/ui/ContentSizeFitter.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/GraphicRaycaster.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/LayoutGroup.h"
#include "engine/core/ui/RectMask2D.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Text.h"

#include <string>

namespace uikit {

using namespace engine;

// Gives null when the object's transform is not a RectTransform.
inline RectTransform* rectOf(GameObject* o) {
    return dynamic_cast<RectTransform*>(o->transform());
}

inline GameObject* canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::create(name);
    go->addComponent<RectTransform>();
    auto* c = go->addComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    go->addComponent<GraphicRaycaster>();
    return go;
}

// Creates a new one on each call, so a scene that needs a single event system should call it once.
inline EventSystem* eventSystem() {
    return GameObject::create("EventSystem")->addComponent<EventSystem>();
}

inline GameObject* rect(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::create(name, parent);
    auto* rt = go->addComponent<RectTransform>();
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(position);
    return go;
}

inline GameObject* stretched(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::create(name, parent);
    go->addComponent<RectTransform>()->stretchToParent();
    return go;
}

inline Image* image(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                    Color color = Color::white) {
    auto* img = rect(parent, name, position, size)->addComponent<Image>();
    img->setColor(color);
    return img;
}

inline Text* text(GameObject* parent, const std::string& name, const std::string& content, Vector2 position,
                  Vector2 size, int fontSize = 20) {
    auto* t = rect(parent, name, position, size)->addComponent<Text>();
    t->setText(content);
    t->fontSize = fontSize;
    return t;
}

// The button sits on the same object as its image, which gives it a visible area of the size
// passed in.
inline Button* button(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    Image* img = image(parent, name, position, size);
    return img->gameObject()->addComponent<Button>();
}

// Plain pointers into the scene, which own nothing and are valid only while the list's objects
// exist.
struct ScrollList {
    ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    VerticalLayoutGroup* layout = nullptr;
};

// A vertical list: a viewport that masks, and content laid out top-down and sized to its rows.
inline ScrollList scrollList(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    ScrollList s;
    // The background image and the scroll component share the outer object; the viewport is its
    // child and the content is the viewport's child, so the mask clips the rows.
    Image* bg = image(parent, name, position, size, Color{0.1f, 0.1f, 0.15f, 1});
    s.scroll = bg->gameObject()->addComponent<ScrollRect>();
    GameObject* vp = stretched(bg->gameObject(), "Viewport");
    vp->addComponent<RectMask2D>();
    s.viewport = rectOf(vp);
    GameObject* content = GameObject::create("Content", vp);
    auto* crt = content->addComponent<RectTransform>();
    // Anchored along the viewport's top edge with the pivot at the top middle, the content keeps
    // its top in place and grows downwards as rows are added.
    crt->setAnchors({0, 1}, {1, 1});
    crt->setPivot({0.5f, 1});
    // With the anchors stretched sideways, a width of 0 means no difference from the viewport: in
    // one 300 wide the content is 300 wide. The height of 0 is only a start, as the fitter sets
    // it.
    crt->setSizeDelta({0, 0});
    crt->setAnchoredPosition({0, 0});
    s.layout = content->addComponent<VerticalLayoutGroup>();
    // Rows keep their preferred height instead of being spread over spare space. The layout still
    // sets that height itself, so a row needs to report one.
    s.layout->childForceExpandHeight = false;
    s.layout->childControlHeight = true;
    auto* fit = content->addComponent<ContentSizeFitter>();
    // Makes the content as tall as its rows together, which gives the scroll its range.
    fit->verticalFit = FitMode::PreferredSize;
    s.content = crt;
    // The scroll component can't work out which children it moves and clips by, so both are
    // assigned once they exist.
    s.scroll->content = Handle<RectTransform>(crt);
    s.scroll->viewport = Handle<RectTransform>(s.viewport);
    s.scroll->horizontal = false;
    return s;
}

} // namespace uikit

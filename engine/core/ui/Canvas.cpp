/*
 * Finds canvases in the object tree, fits root canvases to the screen or their camera's viewport,
 * and starts layout. An update first fits every active root and only then rebuilds the layout
 * controllers, which are grouped by root canvas. Within a fit, the scaler runs before the scale
 * factor is read. Inner canvases are not fitted, and they take their camera from the root.
 */
#include "engine/core/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Screen.h"
#include "engine/core/ui/CanvasScaler.h"
#include "engine/core/ui/LayoutRebuilder.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

void Canvas::setScaleFactor(float f) {
    // The lower bound keeps the divisions by the factor in fitToScreen defined. NaN fails the
    // comparison and ends up at the bound as well.
    scaleFactor_ = f > 0.0001f ? f : 0.0001f;
}

// Looks at the component's own enabled flag, not at whether the object is active.
Canvas* Canvas::on(const GameObject* object) {
    for (auto& c : object->components())
        if (c->registry() == ListId::Canvas && c->enabled() && !c->isDestroyPending())
            return static_cast<Canvas*>(c.get());
    return nullptr;
}

Canvas* Canvas::rootOf(const GameObject* object) {
    Canvas* root = nullptr;
    // Does not stop at the first hit: each canvas found higher up replaces the one before, so the
    // topmost remains.
    for (const GameObject* o = object; o != nullptr; o = o->parent())
        if (Canvas* c = on(o)) root = c;
    return root;
}

// Looks only above its own object, so a canvas's own enabled state does not matter here.
bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent())
        if (on(o)) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent())
        if (Canvas* c = on(o)) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const {
    return asRectTransform(transform());
}

Camera* Canvas::drawingCamera() const {
    // Mode and camera are read from the root, so an inner canvas's own settings for them have no
    // effect.
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = root->worldCamera.get();
    // Without a usable camera the canvas falls back to the overlay pass.
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

void Canvas::awake() {
    if (rectTransform() == nullptr) gameObject()->addComponent<RectTransform>();
    fitToScreen();
}

void Canvas::fitToScreen() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    // Must come before scaleFactor_ is read below, or this fit would use the previous factor.
    if (auto* scaler = getComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->apply(*this);
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float x0 = 0, y0 = 0;
    if (Camera* cam = drawingCamera()) {
        Rect px = cam->pixelRect();
        x0 = px.x;
        y0 = px.y;
        w = px.width;
        h = px.height;
    }
    const float f = scaleFactor_;
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setPivot({0.5f, 0.5f});
    rt->setLocalScale({f, f, 1});
    rt->setLocalEulerAngles({0, 0, 0});
    // Size times scale gives back the screen area: 1920 by 1080 at factor 2 makes a rectangle of
    // 960 by 540 units, scaled by 2 and centred at (960, 540).
    rt->setSizeDelta({w / f, h / f});
    rt->setLocalPosition({x0 + w / 2, y0 + h / 2, 0});
}

std::vector<Canvas*> Canvas::allCanvases() {
    std::vector<Canvas*> all;
    // Without a current engine the list is simply empty.
    if (Engine* e = Engine::current())
        e->list(ListId::Canvas).forEach([&](Component* c) {
            if (c->isActiveAndEnabled()) all.push_back(static_cast<Canvas*>(c));
        });
    return all;
}

void Canvas::forceUpdateCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : allCanvases()) {
        if (!c->isRootCanvas()) continue;
        c->fitToScreen();
        roots.push_back(c);
    }
    // Only layout groups and fitters change sizes, so layout visits them alone (texts and pictures
    // answer size queries from what they show now), each canvas in turn.
    Engine* e = Engine::current();
    if (e == nullptr || e->list(ListId::LayoutController).size() == 0) return;
    std::vector<std::pair<Canvas*, Component*>> controllers;
    e->list(ListId::LayoutController).forEach([&](Component* c) {
        if (!c->isActiveAndEnabled()) return;
        // A controller with no canvas on or above it is left out of the rebuild.
        if (Canvas* root = rootOf(c->gameObject())) controllers.emplace_back(root, c);
    });
    std::vector<Component*> ofCanvas;
    for (Canvas* root : roots) {
        ofCanvas.clear();
        for (auto& [r, c] : controllers)
            if (r == root) ofCanvas.push_back(c);
        if (!ofCanvas.empty()) LayoutRebuilder::rebuildControllers(ofCanvas);
    }
}

} // namespace engine

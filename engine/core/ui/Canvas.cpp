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
    scaleFactor_ = f > 0.0001f ? f : 0.0001f;
}

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Camera* Canvas::drawingCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = root->worldCamera.get();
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
    rt->setSizeDelta({w / f, h / f});
    rt->setLocalPosition({x0 + w / 2, y0 + h / 2, 0});
}

std::vector<Canvas*> Canvas::allCanvases() {
    std::vector<Canvas*> all;
    if (Engine* e = Engine::current())
        e->list(ListId::Canvas).forEach([&](Component* c) {
            if (c->isActiveAndEnabled()) all.push_back(static_cast<Canvas*>(c));
        });
    return all;
}

void Canvas::forceUpdateCanvases() {
    for (Canvas* c : allCanvases()) {
        if (!c->isRootCanvas()) continue;
        c->fitToScreen();
        if (RectTransform* rt = c->rectTransform()) LayoutRebuilder::forceRebuildLayoutImmediate(rt);
    }
}

} // namespace engine

#include "engine/core/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    for (GameObject* o = gameObject(); o != nullptr; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

void Graphic::crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = tint_.a;
    if (duration <= 0) {
        tint_ = target;
        tweening_ = false;
        return;
    }
    tweenFrom_ = tint_;
    tweenTo_ = target;
    tweenTime_ = 0;
    tweenDuration_ = duration;
    tweenUnscaled_ = ignoreTimeScale;
    tweening_ = true;
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = tint_;
    target.a = alpha;
    crossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::update() {
    if (!tweening_) return;
    tweenTime_ += tweenUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    float t = Mathf::clamp01(tweenTime_ / tweenDuration_);
    tint_ = Color::lerp(tweenFrom_, tweenTo_, t);
    if (t >= 1) tweening_ = false;
}

bool Graphic::raycastHit(const Vector3& worldPoint) const {
    RectTransform* rt = rectTransform();
    return rt != nullptr && rt->containsWorldPoint(worldPoint);
}

Color Graphic::finalColor(const DrawContext& ctx) const {
    Color c = color_ * tint_;
    c.a *= ctx.alpha;
    return c;
}

DrawStyle Graphic::baseStyle(const DrawContext& ctx) const {
    DrawStyle s;
    s.color = finalColor(ctx);
    if (material) {
        s.greyed = material->greyed();
        if (auto o = material->findColor("_OverlayCol")) s.overlay = *o;
        if (auto a = material->findFloat("_AlphaLevel")) s.color.a *= *a;
    }
    return s;
}

} // namespace engine

/*
 * Works out a graphic's effective colour, from its own colour, a clock-driven tint and the
 * material, and answers hit tests with its rectangle. A fade stores only its endpoints and start
 * time; tint() interpolates when a colour is needed.
 */
#include "engine/core/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return asRectTransform(transform());
}

Canvas* Graphic::canvas() const {
    // Disabled canvases are passed over, so the search goes on to the next one above.
    for (GameObject* o = gameObject(); o != nullptr; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

Color Graphic::tint() const {
    if (!tweening_) return tint_;
    double now = tweenUnscaled_ ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    // Half a second into a two-second fade t is 0.25. Past the end it clamps to 1, so a finished
    // fade keeps returning its target.
    float t = Mathf::clamp01(static_cast<float>((now - tweenStart_) / tweenDuration_));
    return Color::lerp(tweenFrom_, tweenTo_, t);
}

void Graphic::crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Starting from the tint shown now lets a new fade take over a running one without a jump.
    const Color now = tint();
    if (!useAlpha) target.a = now.a;
    // Also keeps tint() from ever dividing by a zero duration.
    if (duration <= 0) {
        tint_ = target;
        tweening_ = false;
        return;
    }
    tweenFrom_ = now;
    tint_ = tweenTo_ = target;
    tweenStart_ = ignoreTimeScale ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    tweenDuration_ = duration;
    tweenUnscaled_ = ignoreTimeScale;
    tweening_ = true;
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = tint();
    target.a = alpha;
    crossFadeColor(target, duration, ignoreTimeScale, true);
}

bool Graphic::raycastHit(const Vector3& worldPoint) const {
    RectTransform* rt = rectTransform();
    return rt != nullptr && rt->containsWorldPoint(worldPoint);
}

Color Graphic::finalColor(const DrawContext& ctx) const {
    Color c = color_ * tint();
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

/*
 * Keeps a value within its limits, mirrors it in the anchors of the fill and handle, and sets it
 * from the pointer. Pointer input becomes a fraction of the track in updateDrag(), passes through
 * setNormalizedValue() and ends in set(), which stores the value, updates the visuals and
 * notifies. Enabling runs set() without notifying, so the limits are applied silently.
 */
#include "engine/core/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::normalizedValue() const {
    if (Mathf::approximately(minValue, maxValue)) return 0;
    return Mathf::inverseLerp(minValue, maxValue, value_);
}

void Slider::setNormalizedValue(float n) {
    setValue(Mathf::lerp(minValue, maxValue, n));
}

// The limits may come in either order. With 0 to 10 and whole numbers, 12.4 is clamped to 10 and
// 7.6 is rounded to 8. An unchanged value still refreshes the visuals, as the limits or direction
// may differ, but raises no event.
void Slider::set(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::clamp(v, lo, hi);
    if (wholeNumbers) v = Mathf::round(v);
    if (v == value_) {
        updateVisuals();
        return;
    }
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.invoke(v);
}

void Slider::onEnable() {
    Selectable::onEnable();
    set(value_, false);
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        // At 0.3 the fill spans 0 to 0.3 along the slider's axis, or 0.7 to 1 when reversed;
        // across it, the fill stays stretched from 0 to 1.
        Vector2 mn{0, 0}, mx{1, 1};
        if (reversed())
            (a == 0 ? mn.x : mn.y) = 1 - n;
        else
            (a == 0 ? mx.x : mx.y) = n;
        fill->setAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
        float p = reversed() ? 1 - n : n;
        (a == 0 ? mn.x : mn.y) = p;
        (a == 0 ? mx.x : mx.y) = p;
        handle->setAnchors(mn, mx);
    }
}

// The track is the parent of the handle, else the parent of the fill, else the slider's own
// rectangle.
void Slider::updateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.get()) area = h->parentRect();
    if (area == nullptr)
        if (RectTransform* f = fillRect.get()) area = f->parentRect();
    if (area == nullptr) area = asRectTransform(transform());
    if (area == nullptr) return;
    Rect r = area->rect();
    Vector2 local = RectTransformUtility::screenPointToLocalPointInRectangle(area, e.position);
    int a = axis();
    float size = a == 0 ? r.width : r.height;
    if (size <= 0) return;
    // With r.x at -50, a width of 100 and local.x at 25, t is 0.75, and a reversed slider takes
    // 0.25.
    float t = Mathf::clamp01(((a == 0 ? local.x : local.y) - (a == 0 ? r.x : r.y)) / size);
    setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) updateDrag(e);
}

void Slider::onDrag(PointerEventData& e) {
    if (isInteractable()) updateDrag(e);
}

} // namespace engine

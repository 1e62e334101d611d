#pragma once
// A slider: its value between minValue and maxValue shows as the fill rectangle's extent and
// the handle's place; pressing or dragging on it sets the value under the pointer.

#include "engine/core/Handle.h"
#include "engine/core/ui/Selectable.h"
#include "engine/core/ui/UIEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float n);

    void onEnable() override;
    void onPointerDown(PointerEventData& event) override;
    void onInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void onDrag(PointerEventData& event) override;

private:
    void set(float v, bool notify);
    void updateVisuals();
    void updateDrag(const PointerEventData& event);
    int axis() const;
    bool reversed() const;

    float value_ = 0;
};

} // namespace engine

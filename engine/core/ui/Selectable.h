#pragma once
// Base of interactive UI elements: interactable or not (its own flag and every canvas group
// above), and a colour tint of its target graphic for its state (normal, highlighted, pressed,
// disabled) that fades over colors.fadeDuration.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ui/EventHandlers.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColorTint };

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    Handle<Graphic> targetGraphic;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void setInteractable(bool value);
    // Its own flag and the canvas groups above.
    bool isInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPressed() const { return pointerDown_ && pointerInside_ && isInteractable(); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onPointerEnter(PointerEventData& event) override;
    void onPointerExit(PointerEventData& event) override;

protected:
    void applyState(bool instant);

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool applied_ = false;
    SelectionState shown_ = SelectionState::Normal;
};

} // namespace engine

/*
 * Polls the button and changes the picture and content position only when its pressed state
 * changes, undoing the press if disabled halfway.
 */
#include "game/scenes/widgets/ButtonFace.h"

#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"

void ButtonFace::update() {
    engine::Button* b = button.get();
    const bool down = b && b->isPressed();
    if (down != pressed_) show(down);
}

void ButtonFace::onDisable() {
    if (pressed_) show(false);
}

void ButtonFace::show(bool pressed) {
    if (engine::Image* image = face.get())
        if (pressed ? pressedPicture : normalPicture)
            image->picture = pressed ? pressedPicture : normalPicture;
    if (engine::RectTransform* rect = content.get()) {
        // Saved before sinking, so release returns here. Callers pass true only when not pressed,
        // so a sunk position is never saved.
        if (pressed) restingPosition_ = rect->anchoredPosition();
        rect->setAnchoredPosition(pressed ? restingPosition_ + engine::Vector2{0, -sink} : restingPosition_);
    }
    pressed_ = pressed;
}

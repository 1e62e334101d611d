/*
 * Polls the carousel page and restyles the pad and part when the choice changes.
 */
#include "game/scenes/wardrobe/SelectedPad.h"

#include "engine/core/Transform.h"
#include "engine/core/ui/Image.h"
#include "ui/carousel/HorizontalScrollSnapOption.h"

void SelectedPad::refresh(bool always) {
    const HorizontalScrollSnapOption* page = option.get();
    const bool chosen = page != nullptr && page->currentlySelected();
    // onEnable passes true, since shown_ starts false before anything has been drawn to match it.
    if (!always && chosen == shown_) return;
    shown_ = chosen;
    if (engine::Image* image = pad.get()) image->picture = chosen ? selected : plain;
    if (engine::Transform* t = grows.get()) {
        const float s = chosen ? 1.0f : besideScale;
        t->setLocalScale({s, s, 1});
    }
}

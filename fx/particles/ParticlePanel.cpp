/*
 * Plays effects into this panel's own image by passing the key to ParticleController.
 */
#include "fx/particles/ParticlePanel.h"

#include "engine/core/ui/RawImage.h"
#include "fx/particles/ParticleController.h"

std::optional<std::string> ParticlePanel::playEvent(std::string_view eventKey) {
    return ParticleController::playEventInUI(eventKey, renderImage.get());
}

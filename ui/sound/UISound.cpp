/*
 * Passes sound keys to one shared, replaceable player hook, skipping empty keys and an unset hook.
 */
#include "ui/sound/UISound.h"

namespace {
UISoundHooks uiSoundHooks;
} // namespace

UISoundHooks& UISoundHooks::current() {
    return uiSoundHooks;
}

void UISound::play(std::string_view soundEventKey) {
    if (soundEventKey.empty()) return;
    if (const auto& p = UISoundHooks::current().play) p(soundEventKey);
}

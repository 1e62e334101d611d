#include "ui/sound/UISound.h"

namespace {
Hook<void(std::string_view soundEventKey)> soundPlayer{"UISound.setPlayer"};
} // namespace

Hook<void(std::string_view soundEventKey)>& UISound::player() {
    return soundPlayer;
}

void UISound::setPlayer(Player p) {
    player() = std::move(p);
}

void UISound::clearPlayer() {
    player() = nullptr;
}

void UISound::play(std::string_view soundEventKey) {
    if (soundEventKey.empty()) return;
    if (auto& p = player()) p(soundEventKey);
}

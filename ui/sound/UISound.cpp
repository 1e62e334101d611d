#include "ui/sound/UISound.h"

UISound::Player& UISound::player() {
    static Player slot;
    return slot;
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

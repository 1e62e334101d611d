#pragma once
// The desktop's side of links: a link the game was opened with ("snorvy \"snorvy://...\"") is
// left in the preference store where a phone's link handler leaves it, for the deep-link reader
// to judge. It is written after the player state has booted, since a first boot clears the
// preference store. Nothing is registered with the desktop.
//
// A link opened while the game runs comes from the second copy through the link inbox; it is
// taken as a phone takes a link on the way back from the background: left in the store, then
// read at once.

#include "foundation/boot/BootableComponent.h"

#include <string>

class DesktopLinkHandover : public BootableComponent {
public:
    std::string link;

    void bootstrap(Completion completion) override;
    void update() override;

private:
    bool booted_ = false;
};

#pragma once
// The desktop's side of links: a link the game was opened with ("snorvy \"snorvy://...\"") is
// left in the preference store where a phone's link handler leaves it, for the deep-link reader
// to judge. It is written after the player state has booted, since a first boot clears the
// preference store. Nothing is registered with the desktop.

#include "foundation/boot/BootableComponent.h"

#include <string>

class DesktopLinkHandover : public BootableComponent {
public:
    std::string link;

    void bootstrap(Completion completion) override;
};

#pragma once
// The social and support services of the main scene: the social network front, the support-code
// redeemer and the deep-link reader, which is a boot step.

#include <string>
#include <vector>

class BootableComponent;

// Makes their objects; returns the boot steps for the end of the boot chain: the desktop's link
// hand-over (for a game opened with a link) and the deep-link reader.
std::vector<BootableComponent*> buildSocialServices(const std::string& openedWithLink);

/*
 * Looks for the running platform's identifier in a list, by exact spelling, and deactivates the
 * object; an empty hide list hides nowhere, an empty show list everywhere.
 */
#include "ui/menu/PlatformVisibility.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace {
bool listed(const std::vector<std::string>& platforms) {
    return std::find(platforms.begin(), platforms.end(), engine::Application::platform()) != platforms.end();
}
} // namespace

void HideOnPlatform::awake() {
    if (listed(PlatformsToHideOn)) gameObject()->setActive(false);
}

void ShowOnPlatform::awake() {
    if (!listed(PlatformsToShowOn)) gameObject()->setActive(false);
}

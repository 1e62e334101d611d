/*
 * Draws the icon from the platform and the sign-in state, and reads that state again at each
 * press. The look changes only on enable or through refresh, so a sign-in while the button is
 * showing needs a refresh call to be seen.
 */
#include "progression/achievements/AchievementNativeUIButton.h"

#include "engine/core/Application.h"
#include "engine/core/render/Material.h"
#include "engine/core/ui/Image.h"
#include "progression/achievements/AchievementController.h"

void AchievementNativeUIButton::onEnable() {
    refresh();
}

void AchievementNativeUIButton::refresh() {
    const bool signedIn = AchievementController::userIsAuthenticated();
    if (engine::Image* icon = ButtonIcon.get()) {
        const bool ios = engine::Application::platform() == "IPhonePlayer";
        // Without a picture for this platform the icon keeps the one it has; the material is set
        // either way.
        if (const auto& picture = ios ? IosIcon : AndroidIcon) icon->picture = picture;
        icon->material = signedIn ? nullptr : engine::Material::greyedMaterial();
    }
}

void AchievementNativeUIButton::OnButtonClick() {
    if (AchievementController::userIsAuthenticated()) {
        if (platform::GameServices* services = AchievementController::gameServices())
            services->showAchievementsUI();
        return;
    }
    AchievementHooks& hooks = AchievementHooks::current();
    if (hooks.retryLogin) hooks.retryLogin();
}

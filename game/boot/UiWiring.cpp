// The hooks of ui/: the sounds, timelines and debug drawing of panels and tooltips, and what the
// wardrobe's carousel asks of the hero's parts and the social front.
#include "game/boot/LayerWiring.h"

#include "devtools/debug/GizmoExtensions.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/audio/SoundController.h"
#include "gameplay/avatar/AvatarController.h"
#include "services/social/FacebookWrapper.h"
#include "ui/carousel/CarouselHooks.h"
#include "ui/sound/UISound.h"
#include "ui/tooltips/DebugDraw.h"
#include "ui/tooltips/ToolTipAnimation.h"

void wireUiHooks() {
    // Panels and buttons play their sounds through the sound controller above them.
    UISoundHooks::current().play = [](std::string_view key) { SoundController::playSoundEvent(key); };
    // Tooltip bubbles play their timelines through the animator of the effects layer.
    ToolTipAnimationHooks::current() = ToolTipAnimation::driverFor<SimpleAnimator>();
    // Tooltip bubbles mark their place with the debug drawing of the developer tools.
    DebugDrawHooks::current().drawCross = [](const engine::Vector3& at, float size) {
        GizmoExtensions::DrawCross(at, size);
    };

    CarouselHooks::current().partUnlocked = [](AvatarUnlockType part, std::string_view id) {
        auto* avatars = AvatarController::instanceIfPresent();
        return avatars && avatars->avatarPartIsUnlocked(part, id);
    };
    CarouselHooks::current().facebookExclusiveWeapon = []() -> std::optional<std::string> {
        auto* avatars = AvatarController::instanceIfPresent();
        if (!avatars || !avatars->facebookExclusiveWeaponTemplate) return std::nullopt;
        return avatars->facebookExclusiveWeaponTemplate->name;
    };
    CarouselHooks::current().presentFacebookUI = [](std::string_view returnUI) {
        FacebookWrapper::showFacebookUI(returnUI);
    };
}

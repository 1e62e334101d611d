/*
 * Puts the picture of a body id, by default the worn one, on a UI image; without a worn avatar, an
 * image or a controller, the image is left as it was.
 */
#include "gameplay/avatar/AvatarDisplayUI.h"

#include "engine/core/ui/Image.h"
#include "gameplay/avatar/AvatarController.h"

void AvatarDisplayUI::onEnable() {
    if (updateOnEnable) updateDisplay();
}

void AvatarDisplayUI::updateDisplay() {
    if (std::shared_ptr<AvatarMeta> worn = AvatarController::getCurrentAvatar()) setAvatar(worn->BodyId);
}

void AvatarDisplayUI::setAvatar(std::string_view avatarBodyId) {
    engine::Image* image = avatarBodyImage.get();
    AvatarController* avatars = AvatarController::instance();
    if (!image || !avatars) return;
    image->picture = avatars->getBodySVG(avatarBodyId);
}

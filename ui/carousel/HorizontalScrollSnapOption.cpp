/*
 * Settles whether a page is locked, then sets its material, lock picture, Facebook button and own
 * active flag to match. Setup, an override and re-enabling all end in updateGraphics, which works
 * out unlocked_ first because the later steps read it. Selection arrives separately and touches
 * the button alone.
 */
#include "ui/carousel/HorizontalScrollSnapOption.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Picture.h"
#include "engine/core/ui/Image.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/EnvironmentController.h"
#include "ui/carousel/CarouselHooks.h"
#include "ui/config/UiTuningKeys.h"

void HorizontalScrollSnapOption::bootstrap(std::string_view optionId, AvatarUnlockType partType,
                                           std::shared_ptr<engine::Picture> svg) {
    optionId_ = asciiLowercase(optionId);
    partType_ = partType;
    if (engine::Image* main = MainImage.get()) main->picture = std::move(svg);
    overrideUnlocked_ = false;
    overriddenUnlockedValue_ = false;
    bootstrapped_ = true;
    updateGraphics();
}

void HorizontalScrollSnapOption::overrideUnlockedState(bool unlocked) {
    overrideUnlocked_ = true;
    overriddenUnlockedValue_ = unlocked;
    updateGraphics();
}

// Enabling before bootstrap does nothing, since no part has been given yet.
void HorizontalScrollSnapOption::onEnable() {
    if (bootstrapped_) updateGraphics();
}

void HorizontalScrollSnapOption::updateGraphics() {
    // This case comes before the override: overrideUnlockedState(false) on a hat with an empty id
    // still leaves it unlocked.
    if (partType_ == AvatarUnlockType::Hat && optionId_.empty()) {
        // The bare-headed choice is always there; its picture keeps whatever material it has.
        unlocked_ = true;
    } else {
        unlocked_ = overrideUnlocked_ ? overriddenUnlockedValue_
                                      : CarouselHooks::avatarPartIsUnlocked(partType_, optionId_);
        if (engine::Image* main = MainImage.get())
            main->material = unlocked_ ? UnlockedMaterial : LockedMaterial;
    }
    if (engine::Image* lock = LockImage.get()) lock->gameObject()->setActive(!unlocked_);
    // A page without a Facebook button skips this block, so it never changes its own active flag
    // here.
    if (FacebookButton.get() != nullptr) {
        // Without Facebook login the exclusive weapon cannot be earned, so it is not offered.
        const bool offered =
            EnvironmentController::boolForKey(kEnableFacebookLoginKey) || !shouldShowFacebookButton();
        // The button follows the new lock state at once: a weapon just unlocked through Facebook
        // must not keep offering the login.
        showFacebookButton();
        gameObject()->setActive(offered);
    }
}

// The flag is kept as well as applied, so a later updateGraphics can decide the button again
// without a new selection.
void HorizontalScrollSnapOption::updateCurrentlySelected(bool currentlySelected) {
    currentlySelected_ = currentlySelected;
    showFacebookButton();
}

void HorizontalScrollSnapOption::showFacebookButton() {
    if (engine::Image* button = FacebookButton.get())
        button->gameObject()->setActive(currentlySelected_ && shouldShowFacebookButton());
}

// True just for a locked weapon whose id equals the hook's. The comparison is exact and optionId_
// is lower-cased, so an id containing capitals does not match.
bool HorizontalScrollSnapOption::shouldShowFacebookButton() const {
    if (unlocked_ || partType_ != AvatarUnlockType::Weapon) return false;
    const std::optional<std::string> exclusive = CarouselHooks::facebookExclusiveWeaponId();
    return exclusive.has_value() && *exclusive == optionId_;
}

void HorizontalScrollSnapOption::facebookButtonWasPressed() {
    CarouselHooks::showFacebookUI(kReturnPanel);
}

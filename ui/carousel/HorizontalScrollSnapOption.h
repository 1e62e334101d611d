#pragma once
// One page of a carousel: an avatar part (body, weapon or hat) drawn as a vector picture, shown
// locked or unlocked. The page of the Facebook-exclusive weapon offers a Facebook button while it
// is locked and selected; while Facebook login is switched off that page hides itself instead.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/carousel/AvatarUnlockType.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Material;
class Picture;
} // namespace engine

class HorizontalScrollSnapOption : public engine::Component {
public:
    // The panel the Facebook screens return to.
    static constexpr std::string_view kReturnPanel = "AvatarCustomisationPanel";

    engine::Handle<engine::Image> MainImage;
    engine::Handle<engine::Image> LockImage;
    engine::Handle<engine::Image> FacebookButton; // may be none
    std::shared_ptr<engine::Material> LockedMaterial;
    std::shared_ptr<engine::Material> UnlockedMaterial;

    const std::string& OptionId() const { return optionId_; }
    AvatarUnlockType PartType() const { return partType_; }
    bool Unlocked() const { return unlocked_; }
    bool bootstrapped() const { return bootstrapped_; }
    // Whether the carousel last announced this page as its choice.
    bool currentlySelected() const { return currentlySelected_; }

    // Takes the part (the id is stored lower-cased) and its picture, forgets any override and
    // refreshes.
    void bootstrap(std::string_view optionId, AvatarUnlockType partType,
                   std::shared_ptr<engine::Picture> svg);
    // Shows the page unlocked or locked whatever the player owns, and refreshes.
    void overrideUnlockedState(bool unlocked);

    void updateGraphics();
    void updateCurrentlySelected(bool currentlySelected);
    // Bound to the Facebook button's press.
    void facebookButtonWasPressed();

    void onEnable() override;

private:
    bool shouldShowFacebookButton() const;
    void showFacebookButton();

    std::string optionId_;
    AvatarUnlockType partType_ = AvatarUnlockType::Body;
    bool unlocked_ = false;
    bool bootstrapped_ = false;
    bool overrideUnlocked_ = false;
    bool overriddenUnlockedValue_ = false;
    bool currentlySelected_ = false;
};

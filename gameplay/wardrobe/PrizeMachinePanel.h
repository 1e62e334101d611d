#pragma once
// The prize machine: one random avatar part for a fixed price in coins. A purchase dispenses the
// part, shows it, and for a duplicate fills the level bar it adds (with a level-up when one
// happens); then the player equips it (back to the wardrobe wearing it), buys again or leaves.
// When nothing results from a purchase the coins go back to the player.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>
#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine
class AvatarUnlockDetails;
class SimpleAnimator;

class PrizeMachinePanel : public engine::Component {
public:
    using Completion = std::function<void()>;
    static constexpr const char* panelName = "PrizeMachinePanel";
    static constexpr const char* kPrizeLoop = "EVENT_Prize_Machine_Prize_Loop";

    engine::Handle<engine::GameObject> BuyButton, UnlockMoreButton;
    engine::Handle<engine::Text> BuyButtonText;
    engine::Handle<SimpleAnimator> MoveInAnimation, DispenseAnimation, DuplicateAnimation,
        ShowProgressBarAnimation, LevelUpAnimation, EquipBannerAnimation, DisplayPrizeAnimation,
        HidePrizeAnimation;
    engine::Handle<engine::Image> ThePrize;
    engine::Handle<engine::Slider> ProgressBarSlider;
    engine::Handle<engine::Text> ProgressBarText, DuplicateCoinsText;

    bool buttonWasPressed = false;
    int coinsRequiredForUnlock = 100;
    std::shared_ptr<AvatarUnlockDetails> unlockedPart;

    // The context of the not-enough-coins modal: where to return and the free-coins ad.
    static std::any notEnoughCoinsContext();

    PrizeMachinePanel();
    void panelWillMoveIn();
    void panelWillMoveOut();
    void BuyButtonWasPressed();
    void EquipButtonWasPressed();
    void UnlockMoreButtonWasPressed();
    void ResetAnimations();
    void AnimateProgressValues(Completion completion);

    // The bar's value for a part at `level` with `progress`: progress just before the purchase
    // when `beforePurchase`, else as it stands. A part that has just levelled up shows as a full
    // bar of the level below.
    static float barValue(int level, float progress, bool beforePurchase);

private:
    void dispensed();
    void showBar(float value, int level);
    void equipBannerDone();
    static bool justLevelledUp(const AvatarUnlockDetails& part);
};

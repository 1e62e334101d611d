/*
 * Sells a random avatar part for coins and plays the reveal as a chain of animation callbacks. A
 * purchase runs BuyButtonWasPressed, then dispensed, then the progress bar, then the equip banner,
 * and ends in equipBannerDone; a duplicate also animates its bar, with a level-up animation if a
 * level was gained. unlockedPart carries the prize between these steps and on to the equip button.
 * buttonWasPressed stays set for the whole chain, so a second purchase cannot start inside the
 * first. Callbacks hold a handle to the panel, since it may be gone when they run.
 */
#include "gameplay/wardrobe/PrizeMachinePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/audio/SoundController.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "gameplay/wardrobe/WardrobeHooks.h"
#include "state/tutorial/TutorialProgress.h"
#include "ui/close/CloseButton.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/FullScreenMessage.h"

#include <map>
#include <string>

namespace {

// Without an animator the completion runs at once. The purchase chain depends on this: a dropped
// callback would leave the buttons locked and the close button hidden.
void play(const engine::Handle<SimpleAnimator>& animator, bool forward,
          SimpleAnimator::Completion done = nullptr) {
    if (SimpleAnimator* a = animator.get()) {
        if (forward)
            a->goForward(std::move(done));
        else
            a->goReverse(std::move(done));
    } else if (done) {
        done();
    }
}

void toFront(const engine::Handle<SimpleAnimator>& animator) {
    if (SimpleAnimator* a = animator.get()) a->moveToFront();
}

void stop(const engine::Handle<SimpleAnimator>& animator) {
    if (SimpleAnimator* a = animator.get()) a->stop();
}

} // namespace

PrizeMachinePanel::PrizeMachinePanel() {
    handle("panelWillMoveIn", &PrizeMachinePanel::panelWillMoveIn);
    handle("panelWillMoveOut", &PrizeMachinePanel::panelWillMoveOut);
}

std::any PrizeMachinePanel::notEnoughCoinsContext() {
    return std::map<std::string, std::string>{{"ReturnUI", panelName},
                                              {"AdPlacement", "SpecialOfferFreeCoinsBuyPrizeMachine"}};
}

// Progress of exactly 0 above level 1 means that this unlock has just filled the bar. Level 1 is
// excluded because a first unlock can also stand at 0.
bool PrizeMachinePanel::justLevelledUp(const AvatarUnlockDetails& part) {
    return part.ProgressToNextLevel == 0 && part.Level > 1;
}

float PrizeMachinePanel::barValue(int level, float progress, bool beforePurchase) {
    const bool levelled = progress == 0 && level > 1;
    const int shown = levelled ? level - 1 : level;
    const float x = levelled ? 1.0f : progress;
    return beforePurchase ? x - 1.0f / static_cast<float>(shown + 1) : x;
}

void PrizeMachinePanel::showBar(float value, int level) {
    if (engine::Slider* bar = ProgressBarSlider.get()) bar->setValueWithoutNotify(value);
    if (engine::Text* text = ProgressBarText.get()) text->setText("+" + std::to_string(level));
}

void PrizeMachinePanel::panelWillMoveIn() {
    buttonWasPressed = false;
    // Read once per move-in and kept, so the price shown, checked, charged and refunded is the
    // same number.
    coinsRequiredForUnlock = EnvironmentController::intForKey(kCoinsRequiredForUnlockKey);
    unlockedPart = nullptr;
    if (engine::Text* price = BuyButtonText.get()) price->setText(std::to_string(coinsRequiredForUnlock));
    ResetAnimations();
    play(MoveInAnimation, true);
}

// Leaving by the close button bypasses the equip and unlock-more handlers, which stop this loop
// themselves.
void PrizeMachinePanel::panelWillMoveOut() {
    SoundController::stopLoopingEvent(kPrizeLoop);
}

// MoveInAnimation is left out, so UnlockMoreButtonWasPressed can call this while the panel is on
// screen.
void PrizeMachinePanel::ResetAnimations() {
    for (const auto* animator :
         {&HidePrizeAnimation, &DisplayPrizeAnimation, &EquipBannerAnimation, &LevelUpAnimation,
          &ShowProgressBarAnimation, &DuplicateAnimation, &DispenseAnimation})
        toFront(*animator);
}

// Each early return clears buttonWasPressed, or the panel would ignore its buttons from then on. A
// successful purchase keeps it set until equipBannerDone.
void PrizeMachinePanel::BuyButtonWasPressed() {
    if (buttonWasPressed) return;
    buttonWasPressed = true;
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    AvatarController* avatars = AvatarController::instance();
    if (!overseer || !avatars) {
        buttonWasPressed = false;
        return;
    }
    if (overseer->coinCount() < coinsRequiredForUnlock) {
        MenuController::prepareUI("NotEnoughCoinsPanel");
        if (MenuController* menu = MenuController::instance())
            menu->showPanel("NotEnoughCoinsPanel", notEnoughCoinsContext());
        buttonWasPressed = false;
        return;
    }
    if (!overseer->decreaseCoins(coinsRequiredForUnlock)) {
        TDebug::LogError("[PrizeMachinePanel] Somehow pressed the button without enough coins");
        buttonWasPressed = false;
        return;
    }
    // The unlock comes after the coins have been taken, so a refused payment gives no part.
    unlockedPart = avatars->unlockRandomPart(1);
    std::shared_ptr<engine::Picture> picture = unlockedPart ? avatars->getAnySVG(unlockedPart->Id) : nullptr;
    if (!unlockedPart || !picture) {
        TDebug::LogError("[PrizeMachinePanel] Failed to get a random unlock part from the AvatarController");
        // Nothing was sold: the player keeps the coins.
        overseer->refundCoins(coinsRequiredForUnlock);
        unlockedPart = nullptr;
        buttonWasPressed = false;
        return;
    }
    if (engine::Image* prize = ThePrize.get()) prize->picture = picture;
    const bool levelled = justLevelledUp(*unlockedPart);
    // Shows the state before this purchase, the same start that AnimateProgressValues uses, so the
    // bar does not jump when a duplicate's animation begins.
    showBar(barValue(unlockedPart->Level, unlockedPart->ProgressToNextLevel, true),
            levelled ? unlockedPart->Level - 1 : unlockedPart->Level);
    // Hidden until equipBannerDone, so that it cannot be used in the middle of the reveal.
    CloseButton::show(false);
    play(DisplayPrizeAnimation, true);
    engine::Handle<PrizeMachinePanel> self(this);
    play(DispenseAnimation, true, [self] {
        if (PrizeMachinePanel* me = self.get()) me->dispensed();
    });
    WardrobeHooks& hooks = WardrobeHooks::current();
    if (hooks.logCrateOpened) hooks.logCrateOpened(unlockedPart->Id, unlockedPart->Level);
    if (hooks.logCurrencySpentCoins) hooks.logCurrencySpentCoins(coinsRequiredForUnlock, "prize_machine");
}

void PrizeMachinePanel::dispensed() {
    // The local copy keeps this purchase's part alive for the callbacks, even if unlockedPart is
    // reset meanwhile.
    std::shared_ptr<AvatarUnlockDetails> part = unlockedPart;
    if (!part) return;
    const bool duplicate = part->WasDupicateThisUnlock;
    if (duplicate) {
        if (engine::GameObject* coins = DuplicateCoinsText.get() ? DuplicateCoinsText->gameObject() : nullptr)
            coins->setActive(false);
        play(DuplicateAnimation, true);
        // The step is completed in the message's callback, so until that has run the next
        // duplicate shows the message again. The animations below do not wait for it.
        if (!TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::DuplicateEquipment))
            FullScreenMessage::showMessage("tutorial_duplicate_item", [] {
                TutorialProgress::CompleteTutorialStep(TutorialStep::DuplicateEquipment);
            });
    }
    engine::Handle<PrizeMachinePanel> self(this);
    auto banner = [self] {
        if (PrizeMachinePanel* me = self.get())
            play(me->EquipBannerAnimation, true, [self] {
                if (PrizeMachinePanel* m = self.get()) m->equipBannerDone();
            });
    };
    play(ShowProgressBarAnimation, true, [self, duplicate, banner, part] {
        PrizeMachinePanel* me = self.get();
        if (!me) return;
        // A duplicate delays the banner until its bar has finished moving. A new part goes
        // straight to the banner and posts its level here; a duplicate's level is posted by
        // AnimateProgressValues, and just when it rose.
        if (duplicate) {
            me->AnimateProgressValues(banner);
        } else {
            banner();
            NotificationServer::instance().postNotification(kAvatarPartLeveledUp, std::any(part->Level));
        }
    });
}

void PrizeMachinePanel::equipBannerDone() {
    buttonWasPressed = false;
    CloseButton::show(true);
}

// Moves the bar by one purchase's step, then runs the completion, which is the equip banner in the
// reveal. With no part there is nothing to move, so the completion runs at once to keep the chain
// going.
void PrizeMachinePanel::AnimateProgressValues(Completion completion) {
    std::shared_ptr<AvatarUnlockDetails> part = unlockedPart;
    if (!part) {
        if (completion) completion();
        return;
    }
    const bool levelled = justLevelledUp(*part);
    const int startLevel = levelled ? part->Level - 1 : part->Level;
    const float endProgress = levelled ? 1.0f : part->ProgressToNextLevel;
    const float startProgress = endProgress - 1.0f / static_cast<float>(startLevel + 1);
    engine::Handle<PrizeMachinePanel> self(this);
    AnimationHelper::lerpMe(
        this, 0.5f,
        [self, startProgress, endProgress](float t) {
            if (PrizeMachinePanel* me = self.get())
                if (engine::Slider* bar = me->ProgressBarSlider.get())
                    bar->setValueWithoutNotify(startProgress + (endProgress - startProgress) * t);
        },
        [self, part, startLevel, done = std::move(completion)] {
            PrizeMachinePanel* me = self.get();
            if (!me) return;
            // Replaces the filled bar with the real state: a part now at level 3 with progress 0
            // slides from 0.67 to 1 at "+2", then switches to 0 at "+3".
            me->showBar(part->ProgressToNextLevel, part->Level);
            if (startLevel == part->Level) {
                if (done) done();
                return;
            }
            toFront(me->LevelUpAnimation);
            // The banner waits for the level-up animation, while the notification below is posted
            // without waiting.
            play(me->LevelUpAnimation, true, done);
            NotificationServer::instance().postNotification(kAvatarPartLeveledUp, std::any(part->Level));
        });
}

// The part is put on before the wardrobe is shown, because that panel sets its carousels from the
// current avatar as it moves in. The flag stays set until this panel next moves in.
void PrizeMachinePanel::EquipButtonWasPressed() {
    if (buttonWasPressed) return;
    buttonWasPressed = true;
    stop(DisplayPrizeAnimation);
    SoundController::stopLoopingEvent(kPrizeLoop);
    if (!unlockedPart)
        TDebug::LogError("[PrizeMachinePanel] Somehow pressed the equip button with a null unlockedPart");
    else
        AvatarController::setCurrentAvartarPart(unlockedPart->Type, unlockedPart->Id, true);
    MenuController::showUI("AvatarCustomisationPanel");
}

void PrizeMachinePanel::UnlockMoreButtonWasPressed() {
    if (buttonWasPressed) return;
    buttonWasPressed = true;
    stop(DisplayPrizeAnimation);
    SoundController::stopLoopingEvent(kPrizeLoop);
    play(ShowProgressBarAnimation, false);
    engine::Handle<PrizeMachinePanel> self(this);
    // Buying opens again once the prize is hidden, and the animators are reset then, ready for the
    // next purchase.
    play(HidePrizeAnimation, true, [self] {
        if (PrizeMachinePanel* me = self.get()) {
            me->buttonWasPressed = false;
            me->ResetAnimations();
        }
    });
}

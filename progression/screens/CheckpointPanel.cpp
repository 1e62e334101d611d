/*
 * Decides at each move-in how the campfire may be lit (free, with a flint, or for coins with a
 * video as an extra) and brings the successful ways together in ActivateCheckpoint, which unlocks
 * the level and swaps the set-up options for the navigation options. One flag, buttonPressed,
 * guards both groups of buttons: a press takes it, and it is given back when the navigation
 * options are in place, when an attempt fails, or at the next move-in.
 */
#include "progression/screens/CheckpointPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "foundation/config/EnvironmentController.h"
#include "fx/animation/SimpleAnimator.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "gameplay/session/WildsCamp.h"
#include "progression/ads/AdFront.h"
#include "progression/economy/EconomyController.h"
#include "progression/economy/EconomyText.h"
#include "progression/quests/ProgressDisplay.h"
#include "progression/screens/GuildScreenHooks.h"
#include "state/tutorial/TutorialProgress.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/FullScreenMessage.h"

namespace {

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

// Either purchase counts as owning a flint; without an economy controller the answer is no.
bool ownsFlint() {
    const EconomyController* economy = EconomyController::instanceIfPresent();
    return economy && (economy->durableItemIsUnlocked("snorvy_campfire_unlocker") ||
                       economy->durableItemIsUnlocked("snorvy_value_pack"));
}

} // namespace

CheckpointPanel::CheckpointPanel() {
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
}

// Returns true for the first press only. Whoever takes the press must see that it is released,
// through ShowNavigationOptions or by hand on a failing path, or the buttons stay dead until the
// next move-in.
bool CheckpointPanel::takePress() {
    if (buttonPressed) return false;
    buttonPressed = true;
    return true;
}

void CheckpointPanel::logUnlocked(const char* method) {
    if (auto& log = GuildScreenHooks::current().logEventCampfireUnlocked) log(method);
}

void CheckpointPanel::panelWillMoveIn() {
    buttonPressed = false;
    // The camp is over: its stage strip would only crowd the campfire.
    if (ProgressDisplay* strip = ProgressDisplay::instanceIfPresent()) strip->Hide();
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    levelNumber = overseer ? overseer->currentLevel() : 1;
    if (engine::Text* label = LevelText.get())
        label->setText(economyText::replaceAll(LocalizationController::stringForKey("level_current_a"), "<1>",
                                               std::to_string(levelNumber)));
    const int price = EnvironmentController::intForKey("coins required for checkpoint");
    // A price of zero or less falls back to 30. The result is kept in a field so that the amount
    // charged later is the one on the label.
    coinCost = price > 0 ? price : defaultCoinCost;
    if (engine::Text* label = CoinsText.get()) label->setText(std::to_string(coinCost));
    campfireNumber = WildsCamp::campfireNumberForLevel(levelNumber);

    const GuildScreenHooks& hooks = GuildScreenHooks::current();
    // Exactly one of these three holds, and free wins over flint: campfire 2 is free even for a
    // flint owner, campfire 3 uses the flint if there is one and otherwise costs coins. Skipping
    // is offered only where the player would have to pay.
    const bool free = campfireNumber <= 2;
    const bool flint = !free && ownsFlint();
    const bool paid = !free && !flint;
    setActive(FreeButton, free);
    setActive(UseFlintButton, flint);
    setActive(CoinsButton, paid);
    setActive(SkipButton, paid);
    // Availability is asked only at a paid campfire, so an offer is logged just when the video
    // button is really shown.
    const bool video = paid && AdFront::isVideoAdAvailable();
    setActive(AdButton, video);
    if (video) AdFront::logEventAdOffered(adPlacement);

    // With the hook unset the level counts as not unlocked, and the set-up options are shown.
    const bool unlockedBefore = hooks.isLevelUnlocked && hooks.isLevelUnlocked(levelNumber);
    if (unlockedBefore) {
        // Goes straight to the overseer rather than through this panel's ActivateCheckpoint: the
        // level is unlocked already, so there is nothing to unlock or log again.
        if (PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent()) driver->ActivateCheckpoint();
        ShowNavigationOptions(false);
    } else {
        if (SimpleAnimator* setUp = SetUpCampOptions.get()) {
            setUp->gameObject()->setActive(true);
            setUp->goForward(nullptr);
        }
        // Hidden and put back to its front, ready for the goForward in ShowNavigationOptions.
        if (SimpleAnimator* navigation = NavigationOptions.get()) {
            navigation->gameObject()->setActive(false);
            navigation->moveToFront();
        }
    }
    if (!TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::Campfire))
        FullScreenMessage::showMessage(
            "tutorial_checkpoint", [] { TutorialProgress::CompleteTutorialStep(TutorialStep::Campfire); });
}

void CheckpointPanel::ActivateCheckpoint() {
    if (auto& unlock = GuildScreenHooks::current().unlockLevel) unlock(levelNumber);
    if (PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent()) overseer->ActivateCheckpoint();
    ShowNavigationOptions(false);
}

// The set-up options vanish at once when quick, otherwise only after their reverse animation has
// ended. The press is released once the navigation options have arrived, so a tap during the
// change does nothing; without that animator it is released immediately.
void CheckpointPanel::ShowNavigationOptions(bool quickHideSetUpCampOptions) {
    if (SimpleAnimator* setUp = SetUpCampOptions.get()) {
        if (quickHideSetUpCampOptions) {
            setUp->gameObject()->setActive(false);
        } else {
            // The callback runs later, when the object may be gone; the handle then gives null,
            // where a plain pointer would dangle.
            engine::Handle<engine::GameObject> object(setUp->gameObject());
            setUp->goReverse([object] {
                if (engine::GameObject* o = object.get()) o->setActive(false);
            });
        }
    }
    engine::Handle<CheckpointPanel> self(this);
    auto ready = [self] {
        if (CheckpointPanel* me = self.get()) me->buttonPressed = false;
    };
    if (SimpleAnimator* navigation = NavigationOptions.get()) {
        navigation->gameObject()->setActive(true);
        navigation->goForward(ready);
    } else {
        ready();
    }
}

void CheckpointPanel::CoinButtonWasPressed() {
    if (!takePress()) return;
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    if (overseer == nullptr) {
        buttonPressed = false;
        return;
    }
    // With a cost of 30, 29 coins lead to the shop and 30 are enough.
    if (overseer->coinCount() < coinCost) {
        // The press stays taken until the campfire arrives again from the shop.
        MenuController::callUIWithReturn("ShopPanel", std::any(), "CheckpointPanel");
        return;
    }
    // Payment comes before the unlock, so a refused payment leaves the campfire unlit and the
    // buttons usable.
    if (!overseer->decreaseCoins(coinCost)) {
        buttonPressed = false;
        return;
    }
    ActivateCheckpoint();
    logUnlocked("coins");
    if (auto& log = GuildScreenHooks::current().logEventCurrencySpentCoins) log(coinCost, "checkpoint");
}

void CheckpointPanel::AdButtonWasPressed() {
    if (!takePress()) return;
    // The press stays taken while the video runs, so the campfire cannot be bought a second way
    // meanwhile. A result that arrives after the panel is gone is dropped through the handle.
    engine::Handle<CheckpointPanel> self(this);
    AdFront::showVideoAdWithWait(
        adPlacement,
        [self] {
            if (CheckpointPanel* me = self.get()) me->AdFailed();
        },
        [self](int amount) {
            if (CheckpointPanel* me = self.get()) me->AdSucceeded(amount);
        });
}

// The reported amount is not used: the reward is the campfire itself.
void CheckpointPanel::AdSucceeded(int) {
    ActivateCheckpoint();
    logUnlocked("ad");
    AdFront::logEventPostAdAction(adPlacement);
}

void CheckpointPanel::AdFailed() {
    buttonPressed = false;
}

void CheckpointPanel::FreeButtonWasPressed() {
    if (!takePress()) return;
    ActivateCheckpoint();
    logUnlocked("free");
}

void CheckpointPanel::UseFlintButtonWasPressed() {
    if (!takePress()) return;
    ActivateCheckpoint();
    logUnlocked("flint");
}

// Moves on to the navigation options without unlocking the level.
void CheckpointPanel::SkipButtonWasPressed() {
    if (!takePress()) return;
    ShowNavigationOptions(false);
}

// Passes false to leave for the guild, where ContinueButtonWasPressed passes true to go on.
// Neither releases the press, so only one way out can be taken.
void CheckpointPanel::QuestGuildButtonWasPressed() {
    if (!takePress()) return;
    if (PlaytimeOverseer* overseer = PlaytimeOverseer::instance()) overseer->LeaveCheckpoint(false);
}

void CheckpointPanel::ContinueButtonWasPressed() {
    if (!takePress()) return;
    if (PlaytimeOverseer* overseer = PlaytimeOverseer::instance()) overseer->LeaveCheckpoint(true);
}

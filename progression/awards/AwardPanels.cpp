/*
 * Grants gifts, queues their announcements and runs the panels that show them. A panel gets its
 * context first, then the messages for moving in, the tap and moving out. The caller's completion
 * waits in completion, passes to pendingOutCompletion when the panel starts to leave, and runs
 * when the exit is over. The potion panel may wrap it in a tutorial first. CoinCount stands apart
 * and only follows the coin balance.
 */
#include "progression/awards/AwardPanels.h"

#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "foundation/loot/LootDropTableController.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/animation/SimpleAnimator.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/awards/AwardPanelHooks.h"
#include "progression/awards/AwardQueue.h"
#include "progression/economy/EconomyText.h"
#include "state/tutorial/TutorialProgress.h"
#include "ui/close/CloseButton.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"
#include "ui/sound/UISound.h"

namespace {
constexpr std::string_view loopSound = "UI_Award_Panel_Loop";

// Gives null both for a context of another type and for a missing key. The pointer leads into the
// caller's context, so it must not be kept after the message.
const std::any* contextValue(const std::any& context, const std::string& key) {
    const auto* map = std::any_cast<AwardPanelContext>(&context);
    if (map == nullptr) return nullptr;
    const auto found = map->find(key);
    return found == map->end() ? nullptr : &found->second;
}

// A kind without a name is given as its number, so the error log still tells which value came in.
std::string kindName(SpecialAbilityType kind) {
    std::string_view name = specialAbilityTypeName(kind);
    return name.empty() ? std::to_string(static_cast<int>(kind)) : std::string(name);
}
} // namespace

// The lambdas call virtual methods when a message arrives, not during construction, so the
// overrides of the derived panels are reached.
AwardPanelBase::AwardPanelBase() {
    handle("setPanelContext", [this](const std::any& context) { setPanelContext(context); });
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
    handle("panelDidMoveIn", [this](const std::any&) { panelDidMoveIn(); });
    handle("panelWillMoveOut", [this](const std::any&) { panelWillMoveOut(); });
    handle("panelDidMoveOut", [this](const std::any&) { panelDidMoveOut(); });
    handle("panelDidTap", [this](const std::any&) { panelDidTap(); });
}

void AwardPanelBase::setPanelContext(const std::any& context) {
    // Cleared first, so a reused panel cannot run the completion of its previous award. The cast
    // needs exactly a Completion: a bare lambda boxed as "action" is not found.
    completion = nullptr;
    if (const std::any* action = contextValue(context, "action"))
        if (const auto* fn = std::any_cast<Completion>(action)) completion = *fn;
    amount = 0;
    // The amount is read only for a panel with a label; without one it stays 0, which also decides
    // the sound in panelDidMoveIn.
    if (engine::Text* label = rewardAmount.get()) {
        if (const std::any* boxed = contextValue(context, "amount"))
            if (const int* value = std::any_cast<int>(boxed)) amount = *value;
        label->setText(std::to_string(amount));
    }
}

void AwardPanelBase::panelWillMoveIn() {
    if (SimpleAnimator* animator = moveInAnimation.get()) animator->moveToFront();
    // Opens the panel to one tap again, since the last showing left this set.
    debounce = false;
    closeButtonWasActive = CloseButton::isShowing();
    if (closeButtonWasActive) CloseButton::show(false);
    // A screen shown in the same breath may bring the close button back after we hid it.
    AnimationHelper::playAfterDelay(this, closeButtonRecheckDelay, [this] {
        // The first branch hides the button again if it had been showing. The second catches one
        // that appeared only after the move in began, and notes it so that panelDidMoveOut brings
        // it back.
        if (closeButtonWasActive) {
            CloseButton::show(false);
        } else if (CloseButton::isShowing()) {
            closeButtonWasActive = true;
            CloseButton::show(false);
        }
    });
}

void AwardPanelBase::panelDidMoveIn() {
    if (SimpleAnimator* animator = moveInAnimation.get()) animator->goForward();
    // An amount of 999 plays x1, 1000 to 1999 play x1000, and 2000 or more plays x2000.
    if (amount >= 2000)
        UISound::play("UI_Award_Panel_Appear_x2000");
    else if (amount < 1000)
        UISound::play("UI_Award_Panel_Appear_x1");
    else
        UISound::play("UI_Award_Panel_Appear_x1000");
    if (auto& loop = AwardPanelHooks::current().startLoopingSound) loop(loopSound);
}

void AwardPanelBase::panelDidTap() {
    // Further taps are ignored until the next panelWillMoveIn, so one showing asks for one hide.
    if (debounce) return;
    debounce = true;
    if (MenuController* menu = MenuController::instance()) menu->hidePanel(panelName());
}

void AwardPanelBase::panelWillMoveOut() {
    // Taken now so a later context cannot swap it, and run once only.
    pendingOutCompletion = std::move(completion);
    // A moved-from std::function may hold anything, so it is emptied explicitly.
    completion = nullptr;
    // Both flags are cleared before goReverse, so a callback that comes during that call sees the
    // state of this exit and not of the last one.
    hasMovedOut = false;
    reverseDone = false;
    if (SimpleAnimator* animator = moveInAnimation.get()) {
        animator->goReverse([this] {
            reverseDone = true;
            // Waits for the move out as well when that is slower, so the caller may show this
            // same panel again.
            if (hasMovedOut) finishMoveOut();
        });
    } else {
        // With nothing to reverse, only the move out is left to wait for.
        reverseDone = true;
    }
    if (auto& loop = AwardPanelHooks::current().stopLoopingSound) loop(loopSound);
}

// The reverse and the move out may end in either order. If the move ends first and the animator
// sits outside this panel, nothing is finished here and the reverse callback does it.
void AwardPanelBase::panelDidMoveOut() {
    // Restored before the completion is run, so an award shown next finds the button's real state
    // when it moves in.
    if (closeButtonWasActive) CloseButton::show(true);
    closeButtonWasActive = false;
    hasMovedOut = true;
    // A timeline inside the panel stops when the panel is parked, so its reverse would never
    // finish and the chain of awards would stop here: the move out then ends the wait.
    const SimpleAnimator* animator = moveInAnimation.get();
    const bool parksWithPanel = animator != nullptr && (animator->gameObject() == gameObject() ||
                                                        animator->gameObject()->isChildOf(gameObject()));
    if (reverseDone || animator == nullptr || parksWithPanel) finishMoveOut();
}

// May be reached twice in one exit, for example here from panelDidMoveOut for an animator inside
// the panel and later from its reverse callback. The completion is taken out before it runs, so
// the second call finds nothing to do.
void AwardPanelBase::finishMoveOut() {
    Completion done = std::move(pendingOutCompletion);
    pendingOutCompletion = nullptr;
    runAfterMoveOut(std::move(done));
}

void AwardPanelBase::runAfterMoveOut(Completion done) {
    if (!done) return;
    // The mover finishes parking after its last message; the next frame, on a host that stays
    // active, may show this panel again.
    if (MenuController* menu = MenuController::instance())
        AnimationHelper::playOnNextFrame(menu, std::move(done));
    else
        done();
}

// Used by the static award methods once the gift is granted. The completion goes along with the
// announcement, so the caller's chain resumes after the panel and not when this returns.
void AwardPanelBase::showAwardPanel(AwardAnnouncement announcement, Completion completion) {
    AwardQueue* queue = AwardQueue::instance();
    if (queue == nullptr) {
        // The gift is already granted; without a queue to announce it the caller's chain goes on.
        TDebug::LogError("[AwardPanelBase] No AwardQueue in the scene to announce the award");
        if (completion) completion();
        return;
    }
    queue->announce(std::move(announcement), std::move(completion));
}

void AwardPanelCoins::awardCoins(int amount, Completion completion) {
    // Coins are added before the announcement is queued, so the balance does not wait for the
    // panel.
    if (PlaytimeOverseer* overseer = PlaytimeOverseer::instance()) overseer->increaseCoins(amount);
    showAwardPanel(AwardAnnouncement::coins(amount), std::move(completion));
}

void AwardPanelGenericSVG::awardGenericSVG(std::shared_ptr<engine::Picture> svg, Completion completion) {
    showAwardPanel(AwardAnnouncement::part("", std::move(svg)), std::move(completion));
}

void AwardPanelGenericSVG::awardPartSVG(std::string partId, std::shared_ptr<engine::Picture> svg,
                                        Completion completion) {
    showAwardPanel(AwardAnnouncement::part(std::move(partId), std::move(svg)), std::move(completion));
}

void AwardPanelGenericSVG::setPanelContext(const std::any& context) {
    AwardPanelBase::setPanelContext(context);
    engine::Image* image = GenericSVG.get();
    if (image == nullptr) return;
    // Without a picture of exactly this shared pointer type, the image keeps what it showed
    // before.
    if (const std::any* svg = contextValue(context, "svg"))
        if (const auto* picture = std::any_cast<std::shared_ptr<engine::Picture>>(svg))
            image->picture = *picture;
}

// The amount goes to the overseer alone; the announcement carries just the kind, and the panel
// shows the potion's name.
void AwardPanelSpecialAbility::awardSpecialAbility(SpecialAbilityType specialAbility, int amount,
                                                   Completion completion) {
    if (PlaytimeOverseer* overseer = PlaytimeOverseer::instance())
        overseer->updateSpecialAbility(specialAbility, amount);
    showAwardPanel(AwardAnnouncement::potion(specialAbility), std::move(completion));
}

void AwardPanelSpecialAbility::awardRandomSpecialAbility(int amount, Completion completion) {
    awardSpecialAbility(getRandomSpecialAbility(), amount, std::move(completion));
}

// The given name is trimmed and lowered but lootName is compared as it stands, so the names in
// kPotions must be in lower case to match.
std::optional<SpecialAbilityType> AwardPanelSpecialAbility::specialAbilityFromName(std::string_view name) {
    const std::string lowered = economyText::lowered(economyText::trimmed(name));
    for (const PotionFacts& potion : kPotions)
        if (lowered == potion.lootName) return potion.kind;
    return std::nullopt;
}

SpecialAbilityType AwardPanelSpecialAbility::getRandomSpecialAbility() {
    const std::string drawn =
        LootDropTableController::instance().dropLoot("quest_guild_quest_reward_special_ability");
    // A drawn name that matches no potion is logged and replaced by Strength, so the caller always
    // has a kind to grant.
    if (auto kind = specialAbilityFromName(drawn)) return *kind;
    TDebug::LogError("[AwardPanelSpecialAbility] Failed to parse the SpecialAbilityType value: " + drawn);
    return SpecialAbilityType::Strength;
}

// The base runs first because it sets the completion that is wrapped below. The early returns
// leave that completion in place, so an unknown potion does not stop the chain of awards.
void AwardPanelSpecialAbility::setPanelContext(const std::any& context) {
    AwardPanelBase::setPanelContext(context);
    tutorialCompletion = nullptr;
    const std::any* boxed = contextValue(context, "specialAbility");
    const auto* kindPtr = boxed ? std::any_cast<SpecialAbilityType>(boxed) : nullptr;
    if (kindPtr == nullptr) {
        TDebug::LogError("[AwardPanelSpecialAbility] Unhandled SpecialAbilityType: none");
        return;
    }
    const SpecialAbilityType kind = *kindPtr;
    const auto index = potionIndex(kind);
    if (!index) {
        TDebug::LogError("[AwardPanelSpecialAbility] Unhandled SpecialAbilityType: " + kindName(kind));
        return;
    }
    const PotionFacts& potion = kPotions[*index];
    const std::shared_ptr<engine::Picture>& picture = SpecialSVGs[*index];
    const std::string nameKey(potion.nameKey);
    const std::string tutorialKey(potion.tutorialKey);
    const TutorialStep step = potion.tutorialStep;
    if (engine::Image* image = SpecialAbilityImage.get()) image->picture = picture;
    // Replaces the number the base has just written: a potion panel shows the name in the same
    // label.
    if (engine::Text* label = rewardAmount.get())
        label->setText(LocalizationController::stringForKey(nameKey));

    // Once the tutorial step is done, the caller's completion stays unwrapped and runs directly
    // after the exit.
    if (TutorialProgress::HasTutorialStepBeenCompleted(step)) return;
    tutorialCompletion = completion;
    // The wrapper copies what it needs and does not hold this, so a new context given to the panel
    // before it runs cannot change its potion or its follow-up. The caller's own completion is
    // handed to the tutorial, which delays the next award until the tutorial calls it.
    completion = [after = tutorialCompletion, tutorialKey, kind, step] {
        if (auto& show = AwardPanelHooks::current().showPotionTutorial) {
            show(tutorialKey, kind, after);
        } else if (after) {
            after();
        }
        // Marked as soon as the hook returns, without waiting for the tutorial to report its end.
        TutorialProgress::CompleteTutorialStep(step);
    };
}

// The observer covers changes and onEnable covers the value at the moment the label appears. The
// lambda holds this, so onDestroy must remove it.
void CoinCount::start() {
    NotificationServer::instance().addObserver(this, kCoinCountDidChange,
                                               Notification::SimpleAction([this] { refresh(); }));
}

void CoinCount::onEnable() {
    refresh();
}

void CoinCount::onDestroy() {
    NotificationServer::instance().removeObserver(this, kCoinCountDidChange);
}

void CoinCount::refresh() {
    engine::Text* label = coinCountText.get();
    if (label == nullptr) return;
    // Uses only an overseer that is already there and shows 0 while there is none.
    PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    label->setText(std::to_string(overseer ? overseer->coinCount() : 0));
}

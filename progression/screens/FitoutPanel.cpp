/*
 * Sets up the main menu panel before it moves in, starts its animations once it is there and sends
 * button presses on to other screens. Until the CharacterSelect step is completed it also shows a
 * character carousel, built from the body templates of AvatarController; choosing there completes
 * the step and starts the tutorial session. buttonWasPressed_ lets a single press through until
 * panelWillMoveIn clears it.
 */
#include "progression/screens/FitoutPanel.h"

#include "engine/core/Templates.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/helpers/StringExtensions.h"
#include "foundation/log/TDebug.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/motion/Pulsate.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/bus/ProgressionMessages.h"
#include "state/tutorial/TutorialProgress.h"
#include "ui/carousel/HorizontalScrollSnap.h"
#include "ui/carousel/HorizontalScrollSnapOption.h"
#include "ui/menu/MenuController.h"

FitoutPanel::FitoutPanel() {
    handle("panelWillMoveIn", &FitoutPanel::panelWillMoveIn);
    handle("panelDidMoveIn", &FitoutPanel::panelDidMoveIn);
    handle("panelAlreadyIn", &FitoutPanel::panelAlreadyIn);
}

void FitoutPanel::panelWillMoveIn() {
    MenuController::switchMainGroup(panelName);
    NotificationServer::instance().postNotification(kPlayfieldShouldHide);
    if (Pulsate* pulse = playButton.get()) pulse->stopAnimation();
    if (SimpleAnimator* menu = menuAnimator.get()) menu->moveToFront();

    // One answer drives both halves: before a character is chosen the listed objects are hidden
    // and the chooser is shown, afterwards the other way round.
    const bool chosen = TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::CharacterSelect);
    for (const auto& object : objectsToHideOnFirstPlaythrough)
        if (engine::GameObject* o = object.get()) o->setActive(chosen);
    if (SimpleAnimator* choose = chooseCharacterMover.get()) {
        if (chosen) {
            choose->gameObject()->setActive(false);
        } else {
            // Shown first: the carousel collects only the pages it can see.
            choose->gameObject()->setActive(true);
            bootstrapAvatarSelection();
            choose->moveToFront();
            choose->restartAfterDelay(1.0f, true, nullptr);
        }
    }
    buttonWasPressed_ = false;
}

void FitoutPanel::panelDidMoveIn() {
    if (SimpleAnimator* menu = menuAnimator.get()) menu->goForward();
    if (Pulsate* pulse = playButton.get()) pulse->startAnimation();
}

void FitoutPanel::bootstrapAvatarSelection() {
    if (avatarSelectionBootstrapped_) return;
    engine::GameObject* item = bodySelectionItem.get();
    AvatarController* avatars = AvatarController::instance();
    if (!item || !avatars) return;
    // Set only once both the template item and the avatars were found, so a call that came too
    // early is repeated at the next move-in, while a finished build never adds the pages twice.
    avatarSelectionBootstrapped_ = true;
    item->setActive(true);
    for (const AvatarPartTemplatePtr& body : avatars->avatarBodyTemplates) {
        if (!body) continue;
        engine::GameObject* page = engine::Templates::instantiateCopy(item, item->parent());
        if (!page) continue;
        page->setName(body->name);
        page->transform()->setLocalScale(item->transform()->localScale());
        if (auto* option = page->getComponentInChildren<HorizontalScrollSnapOption>(true)) {
            // The body's name becomes the option's id, which avatarSelectButtonWasPressed later
            // reads back to unlock and wear that body.
            option->bootstrap(body->name, AvatarUnlockType::Body, body->picture);
            // Every body can be picked for the first choice, whether or not the player owns it.
            option->overrideUnlockedState(true);
        }
    }
    // Must come before Initialize: the carousel collects the pages it can see, and the template
    // itself would otherwise become one of them.
    item->setActive(false);
    // A carousel around the template wins over the assigned one. The result is stored because
    // avatarSelectButtonWasPressed takes the choice from bodyScrollSnap.
    HorizontalScrollSnap* carousel = item->getComponentInParent<HorizontalScrollSnap>();
    if (!carousel) carousel = bodyScrollSnap.get();
    if (!carousel) return;
    bodyScrollSnap = carousel;
    carousel->Initialize();
    const std::string start = StringExtensions::LowerCased(
        EnvironmentController::stringForKey("starting avatar body selection", ""));
    // With no start configured the carousel stays where Initialize left it.
    if (!start.empty()) carousel->SelectOption(start, false);
}

void FitoutPanel::avatarSelectButtonWasPressed() {
    if (buttonWasPressed_) return;
    buttonWasPressed_ = true;
    HorizontalScrollSnap* carousel = bodyScrollSnap.get();
    const std::string id = carousel ? carousel->CurrentOptionId() : std::string();
    if (id.empty()) {
        TDebug::LogError("[FitoutPanel] Got a null/empty current option ID");
        // Nothing was chosen, so the press is given back and the player can try again.
        buttonWasPressed_ = false;
        return;
    }
    // From here on, the next move-in shows the full menu instead of the chooser.
    TutorialProgress::CompleteTutorialStep(TutorialStep::CharacterSelect);
    if (AvatarController* avatars = AvatarController::instance()) {
        // The pages were forced to unlocked for the choice, so the chosen body gets its own unlock
        // here, before it becomes the current one.
        avatars->unlockAvatarBody(id, 1);
        AvatarController::setCurrentAvatarBody(id, true);
    }
    if (PlaytimeOverseer* overseer = PlaytimeOverseer::instance())
        overseer->startNewSession(overseer->generateTutorialQuest1(0), true);
    MenuController::switchMainGroup("GameView");
    MenuController::clearToMain();
}

void FitoutPanel::questGuildButtonWasPressed() {
    if (buttonWasPressed_) return;
    buttonWasPressed_ = true;
    // The panel passes its own name as the place to return to. The press stays taken, so a second
    // tap cannot open another screen on top.
    MenuController::callUIWithReturn("QuestPanel", {}, panelName);
}

void FitoutPanel::wildsButtonWasPressed() {
    if (buttonWasPressed_) return;
    buttonWasPressed_ = true;
    MenuController::callUIWithReturn("LevelSelectPanel", {}, panelName);
}

void FitoutPanel::optionsButtonWasPressed() {
    if (buttonWasPressed_) return;
    buttonWasPressed_ = true;
    MenuController::callUIWithReturn("OptionsMenu", {}, panelName);
}

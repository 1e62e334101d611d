/*
 * Runs the quest board from arrival to departure. An arrival matches the cards to the controller's
 * quests, swaps out completed ones or sets up the tutorial card, then starts the scroll animation,
 * whose end moves the cards in and finally starts the button pulses. When a quest was swapped,
 * that entrance is skipped and the swap's own completion starts the pulses. Button handlers share
 * one press flag, which arrival and a finished swap clear. The shop flag carries a departure's
 * reason to the code that changes the music.
 */
#include "progression/quests/QuestPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/audio/SoundController.h"
#include "fx/motion/Pulsate.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/awards/AwardQueue.h"
#include "progression/bus/ProgressionMessages.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestDisplay.h"
#include "progression/quests/QuestRewardPayout.h"
#include "progression/screens/GameOverPanel.h"
#include "progression/screens/GuildScreenHooks.h"
#include "progression/screens/OptionsPanel.h"
#include "state/tutorial/TutorialProgress.h"
#include "ui/bus/UiMessages.h"
#include "ui/close/CloseButton.h"
#include "ui/config/UiTuningKeys.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/FullScreenMessage.h"
#include "ui/text/LocalizedUIText.h"

#include <algorithm>

namespace {

// Scene handles may be empty, and an empty one is passed over.
void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

void stopPulse(Pulsate* pulse) {
    if (pulse) pulse->stopAnimation();
}

// A card made while the board arrives has missed the board's own fill of its texts.
void localise(engine::GameObject* card) {
    for (LocalizedUIText* text : card->getComponentsInChildren<LocalizedUIText>(true))
        text->updateText();
}

void restartPulse(Pulsate* pulse) {
    if (pulse == nullptr) return;
    pulse->stopAnimation();
    pulse->restartAnimation();
}

} // namespace

// The three panel messages are bound by name, and their argument is ignored.
QuestPanel::QuestPanel() {
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
    handle("panelDidMoveIn", [this](const std::any&) { panelDidMoveIn(); });
    handle("panelWillMoveOut", [this](const std::any&) { panelWillMoveOut(); });
}

void QuestPanel::start() {
    observeOpeningShop();
    // The cards' own texts are filled by code: a language chosen while they show refills them.
    NotificationServer::instance().addObserver(this, kLanguageDidUpdateNotification,
                                               Notification::SimpleAction([this] {
                                                   // Handles are checked because a card may have been
                                                   // destroyed since it was stored.
                                                   for (const auto& card : allDisplays)
                                                       if (QuestDisplay* c = card.get()) c->UpdateDisplay();
                                                   if (QuestDisplay* c = tutorialDisplay.get())
                                                       c->UpdateDisplay();
                                               }));
}

// Both callbacks capture this panel as a plain pointer, so they must be gone before it is.
void QuestPanel::onDestroy() {
    NotificationServer::instance().removeObserver(this, kOpeningShop);
    NotificationServer::instance().removeObserver(this, kLanguageDidUpdateNotification);
}

void QuestPanel::observeOpeningShop() {
    // Observed again on every arrival: leaving the board drops the observation, and a shop
    // opened on a later visit must still keep the board's music from being replaced.
    if (observingOpeningShop_) return;
    NotificationServer::instance().addObserver(this, kOpeningShop,
                                               Notification::SimpleAction([this] { OpeningShop(); }));
    // Both start and each arrival come through here; the flag keeps the callback from being
    // registered twice.
    observingOpeningShop_ = true;
}

bool QuestPanel::takePress() {
    if (buttonWasPressed) return false;
    buttonWasPressed = true;
    return true;
}

// With the wilds card at child 0 and the template at child 1, the card at child 2 has slot 0. A
// null card gives -1, which generateNewQuest rejects.
int QuestPanel::slotOf(const QuestDisplay* display) const {
    return display ? display->gameObject()->siblingIndex() - cardsAheadOfTheQuests : -1;
}

// Brings the vector back into on-screen order, which panelWillMoveIn relies on when it pairs card
// i with quest i. Empty handles sort to the front, and two empty ones compare as equal, keeping
// the ordering valid for std::sort.
void QuestPanel::sortDisplays() {
    std::sort(allDisplays.begin(), allDisplays.end(), [](const auto& a, const auto& b) {
        const QuestDisplay* x = a.get();
        const QuestDisplay* y = b.get();
        if (x == nullptr || y == nullptr) return y != nullptr;
        return x->gameObject()->siblingIndex() < y->gameObject()->siblingIndex();
    });
}

void QuestPanel::panelWillMoveIn() {
    // The board is home while the player is in the guild: a screen that closes without a return
    // place (the prize machine after a detour through the shop) comes back here, not to the
    // fight's HUD of a session that has ended.
    MenuController::switchMainGroup("QuestPanel");
    observeOpeningShop();
    // A swap turns the blocker on and its completion turns it off, so each arrival starts
    // unblocked; a swap further down may turn it on again.
    setActive(inputBlocker, false);
    setActive(facebookButton, EnvironmentController::boolForKey(kEnableFacebookLoginKey));

    QuestController* quests = QuestController::instance();
    QuestDisplay* templateCard = firstDisplay.get();
    if (quests == nullptr || templateCard == nullptr) return;
    const auto& board = quests->CurrentQuests;
    // Copies go under the template's own parent, since slots are counted from child positions
    // there.
    engine::GameObject* container = templateCard->gameObject()->parent();

    // One card per board slot, made from the hidden template.
    allDisplays.erase(
        std::remove_if(allDisplays.begin(), allDisplays.end(), [](const auto& h) { return !h.get(); }),
        allDisplays.end());
    templateCard->gameObject()->setActive(true);
    // With one card and three quests this makes two copies. Cards from earlier visits are reused,
    // which is why dead handles are erased first: they would count as cards.
    while (allDisplays.size() < board.size()) {
        engine::GameObject* copy = engine::Templates::instantiateCopy(templateCard->gameObject(), container);
        QuestDisplay* card = copy ? copy->getComponent<QuestDisplay>() : nullptr;
        // A failed copy must end the loop, because the vector would not grow and the condition
        // would stay true. The loops below run over the cards, so a shorter vector stays within
        // the board.
        if (card == nullptr) break;
        localise(copy);
        card->board = this;
        allDisplays.emplace_back(card);
    }
    templateCard->gameObject()->setActive(false);
    // Surplus cards are destroyed from the end, so the remaining ones keep their pairing with the
    // first quests.
    while (allDisplays.size() > board.size()) {
        if (QuestDisplay* extra = allDisplays.back().get()) engine::destroy(extra->gameObject());
        allDisplays.pop_back();
    }
    // Dead handles are erased and the vector is no longer than the board by now, so neither the
    // card nor board[i] needs a check. The definition is set before the redraw that shows it.
    for (size_t i = 0; i < allDisplays.size(); ++i) {
        QuestDisplay* card = allDisplays[i].get();
        card->MyQuestDefinition = board[i];
        card->UpdateDisplay();
    }
    hasBooted = true;

    // The first guild quest is done: the tutorial card gives way to the board and the wilds.
    QuestDisplay* tutorial = tutorialDisplay.get();
    if (tutorial && TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::FirstQuest)) {
        engine::destroy(tutorial->gameObject());
        tutorialDisplay = nullptr;
        // The local pointer is cleared too, because it decides below whether the wilds card shows
        // and which cards are prepared for moving in.
        tutorial = nullptr;
        for (const auto& card : allDisplays)
            if (QuestDisplay* c = card.get()) c->gameObject()->setActive(true);
        FullScreenMessage::showMessage(
            "tutorial_the_wilds", [] { TutorialProgress::CompleteTutorialStep(TutorialStep::TheWilds); });
    }

    // Remembers that a swap was requested, so the scroll reset and the staggered entrance do not
    // play over the swap animation.
    bool replaced = false;
    for (size_t i = 0; i < allDisplays.size(); ++i) {
        QuestDisplay* card = allDisplays[i].get();
        if (card && card->MyQuestDefinition && card->MyQuestDefinition->HasBeenCompleted) {
            // The slot is passed rather than i, because generateNewQuest looks the card up by its
            // child position.
            generateNewQuest(slotOf(card));
            replaced = true;
        }
    }

    // Until the first quest is done, the board's cards are hidden and one extra card stands in for
    // them. It is kept in tutorialDisplay, outside allDisplays, so the pairing with the board is
    // unaffected. A tutorial card left from an earlier visit is kept and not made again.
    if (tutorial == nullptr && !TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::FirstQuest)) {
        for (const auto& card : allDisplays)
            if (QuestDisplay* c = card.get()) c->gameObject()->setActive(false);
        PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
        std::shared_ptr<QuestDefinition> first = overseer ? overseer->generateTutorialQuest2() : nullptr;
        if (first) {
            // Marked as bought before the first redraw, so the card never shows this quest as
            // unpurchased.
            first->HasBeenPurchased = true;
            templateCard->gameObject()->setActive(true);
            engine::GameObject* copy =
                engine::Templates::instantiateCopy(templateCard->gameObject(), container);
            templateCard->gameObject()->setActive(false);
            if (QuestDisplay* card = copy ? copy->getComponent<QuestDisplay>() : nullptr) {
                localise(copy);
                card->board = this;
                card->MyQuestDefinition = first;
                card->UpdateDisplay();
                if (Pulsate* pulse = card->GetPulsate()) pulse->startAnimation();
                // The tutorial quest cannot be skipped: its button is destroyed and the handle
                // emptied, so later code sees no button.
                if (engine::GameObject* skip = card->SkipButton.get()) engine::destroy(skip);
                card->SkipButton = nullptr;
                tutorialDisplay = card;
                tutorial = card;
            }
        }
    }

    // The wilds card stays hidden only while a tutorial card stands and the first quest is
    // unfinished.
    setActive(theWildsDisplay, tutorial == nullptr ||
                                   TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::FirstQuest));
    const GuildScreenHooks& hooks = GuildScreenHooks::current();
    // An unset hook hides the badge; the test before the call is what allows it to be unset.
    setActive(achievementBadge, hooks.hasUncollectedAchievements && hooks.hasUncollectedAchievements());

    // The ordinary entrance. The list returns to its top with its horizontal position kept, the
    // bottom buttons move, and the cards follow once the scroll animation ends.
    if (!replaced) {
        if (engine::ScrollRect* scroll = scrollContainer.get()) {
            scroll->stopMovement();
            if (engine::RectTransform* content = scroll->content.get())
                content->setAnchoredPosition({content->anchoredPosition().x, 0});
        }
        if (SimpleAnimator* buttons = bottomButtonsMover.get()) buttons->goForward(nullptr);
        // The completion may run after the panel is destroyed, so it holds a handle and checks it
        // instead of capturing this.
        engine::Handle<QuestPanel> self(this);
        if (SimpleAnimator* scroll = scrollMover.get()) {
            scroll->goForward([self] {
                if (QuestPanel* me = self.get()) me->moveInQuestDisplays();
            });
        } else {
            AnimationHelper::playOnNextFrame(this, [this] { moveInQuestDisplays(); });
        }
        // Puts a card's entrance animation at its front and keeps it from playing, so the card
        // waits there until moveInQuestDisplays restarts it.
        auto resetMoveIn = [](QuestDisplay* card) {
            if (card == nullptr) return;
            if (SimpleAnimator* moveIn = card->MoveInQuestAnimation.get()) {
                moveIn->moveToFront();
                moveIn->animationShouldPlay = false;
            }
        };
        if (tutorial) {
            resetMoveIn(tutorial);
        } else {
            for (const auto& card : allDisplays)
                resetMoveIn(card.get());
        }
    }

    buttonWasPressed = false;
    // Cleared on return, or the next departure would still count as a trip to the shop and leave
    // the music unchanged.
    openingShop = false;
    if (MenuController::panelIsShowing("NotEnoughCoinsPanel"))
        if (MenuController* menu = MenuController::instance()) menu->hidePanel("NotEnoughCoinsPanel");

    // Reaching the guild settles the three target dummy steps, so those still open are completed
    // silently. The guild step itself is completed in the message's callback; until that runs,
    // another arrival shows the message again.
    if (!TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::QuestGuild)) {
        for (TutorialStep dummy :
             {TutorialStep::TargetDummy1, TutorialStep::TargetDummy2, TutorialStep::TargetDummy3})
            if (!TutorialProgress::HasTutorialStepBeenCompleted(dummy))
                TutorialProgress::CompleteTutorialStep(dummy);
        FullScreenMessage::showMessage(
            "tutorial_quest_guild", [] { TutorialProgress::CompleteTutorialStep(TutorialStep::QuestGuild); });
    }
    GameOverPanel::showFoundQuest = false;

    // Back at the guild after the game was closed mid-reward: what was owed is paid now, and
    // the announcements that were still waiting are shown.
    if (AwardQueue* queue = AwardQueue::instance()) queue->resumeAfterRestart();
    if (QuestRewardPayout::hasOwedRewards()) QuestRewardPayout::payOwedRewards(nullptr);
}

void QuestPanel::panelDidMoveIn() {
    // Put off by a frame so the call runs after this handler has returned.
    AnimationHelper::playOnNextFrame(this, [] { MenuController::forceReturnUI("FitoutPanel"); });
}

void QuestPanel::panelWillMoveOut() {
    // Despite its name, the flag is set by the first move-out, not by an arrival. That first call
    // does nothing else: the observer, music and pulses are left as they are.
    if (!hasMovedInEver) {
        hasMovedInEver = true;
        return;
    }
    NotificationServer::instance().removeObserver(this, kOpeningShop);
    observingOpeningShop_ = false;
    // A trip to the shop keeps the board's music; any other departure changes to the main music.
    // The flag comes from the shop button or from the opening-shop notification.
    if (!openingShop)
        if (SoundController* sound = engine::findObjectOfType<SoundController>())
            sound->crossfadeToMusic(SoundController::kMainMusicKey, 0.0f);
    // Routines are stopped ahead of the pulses, so none of them can restart a pulse that was just
    // stopped.
    stopAllRoutines();
    stopPulse(theWildsPulse.get());
    for (const auto& card : allDisplays) {
        QuestDisplay* c = card.get();
        // The same state test and the same two buttons as in startButtonPulsates, so the pulses it
        // starts are the ones stopped here. A change to one selection needs the same change in the
        // other.
        if (c == nullptr || c->state() != QuestDisplay::State::Ready) continue;
        for (const auto* button : {&c->BuyButton, &c->PlayButton})
            if (engine::GameObject* b = button->get(); b && b->activeSelf())
                stopPulse(b->getComponent<Pulsate>());
    }
}

// Swaps the quest shown in one slot. The card is found by child position, not by vector index,
// because the vector may be out of order until sortDisplays runs. An index outside 0 to card count
// less one is ignored.
void QuestPanel::generateNewQuest(int index) {
    if (index < 0 || index >= static_cast<int>(allDisplays.size())) return;
    QuestDisplay* card = nullptr;
    for (const auto& handle : allDisplays)
        if (QuestDisplay* c = handle.get(); c && slotOf(c) == index) card = c;
    QuestController* quests = QuestController::instance();
    if (card == nullptr || quests == nullptr) return;
    std::shared_ptr<QuestDefinition> fresh = quests->ReplaceQuest(card->MyQuestDefinition);
    // With no replacement the card keeps its quest. Leaving before the blocker goes on matters,
    // since only the completion below takes it off again.
    if (!fresh) return;
    setActive(inputBlocker, true);
    CloseButton::show(false);
    // The definition is in place before the animation starts, ready for the redraw; this function
    // does not call UpdateDisplay itself.
    card->MyQuestDefinition = fresh;
    engine::Handle<QuestPanel> self(this);
    engine::Handle<QuestDisplay> cardHandle(card);
    // Undoes the blocking, restores the vector order and gives back the press that led to the
    // swap. The pulses start last, so their delays follow the sorted order.
    auto finished = [self] {
        QuestPanel* me = self.get();
        if (me == nullptr) return;
        setActive(me->inputBlocker, false);
        CloseButton::show(true);
        me->sortDisplays();
        me->releasePress();
        me->startButtonPulsates();
    };
    if (SimpleAnimator* animation = card->NewQuestAnimation.get()) {
        // The delay matches the 0.3 seconds used when there is no animation, and both routes end
        // in the same completion.
        animation->restartAfterDelay(0.3f, true, finished);
    } else {
        // Without an animation the card changes at once.
        card->NewQuestAnimationHalfway();
        AnimationHelper::playAfterDelay(this, 0.3f, finished);
    }
}

// Plays the entrance one card after another. A standing tutorial card moves in alone, and the
// board's pulses are not started, since its own pulse began when it was made.
void QuestPanel::moveInQuestDisplays() {
    if (QuestDisplay* tutorial = tutorialDisplay.get()) {
        if (SimpleAnimator* moveIn = tutorial->MoveInQuestAnimation.get())
            moveIn->restartAnimation(true, nullptr);
        return;
    }
    // Live cards are gathered first, so that "last" below means the last card that exists; an
    // empty handle at the end would otherwise swallow the completion.
    std::vector<QuestDisplay*> cards;
    for (const auto& handle : allDisplays)
        if (QuestDisplay* c = handle.get()) cards.push_back(c);
    for (size_t i = 0; i < cards.size(); ++i) {
        const bool last = i + 1 == cards.size();
        engine::Handle<QuestPanel> self(this);
        SimpleAnimator::Completion done = nullptr;
        if (last)
            done = [self] {
                if (QuestPanel* me = self.get()) me->startButtonPulsates();
            };
        if (SimpleAnimator* moveIn = cards[i]->MoveInQuestAnimation.get()) {
            // Three cards start at 0, 0.2 and 0.4 seconds. Only the last carries the completion,
            // so the pulses start once.
            moveIn->restartAfterDelay(0.2f * static_cast<float>(i), true, done);
        } else if (done) {
            done();
        }
    }
    // No card means no completion, so the pulses are started directly for the wilds card.
    if (cards.empty()) startButtonPulsates();
}

// Staggers the pulses 0.3 seconds apart. With a wilds pulse, ready cards follow at 0.3, 0.6 and so
// on; without one, the first starts at 0. Cards that are hidden or not ready are skipped without
// using up a delay.
void QuestPanel::startButtonPulsates() {
    float delay = 0.0f;
    if (Pulsate* wilds = theWildsPulse.get()) {
        restartPulse(wilds);
        delay = 0.3f;
    }
    for (const auto& handle : allDisplays) {
        QuestDisplay* card = handle.get();
        if (card == nullptr || card->state() != QuestDisplay::State::Ready ||
            !card->gameObject()->activeSelf())
            continue;
        engine::GameObject* visible = nullptr;
        // If both buttons are active, the play button wins because it is looked at last.
        for (const auto* button : {&card->BuyButton, &card->PlayButton})
            if (engine::GameObject* b = button->get(); b && b->activeSelf()) visible = b;
        Pulsate* pulse = visible ? visible->getComponent<Pulsate>() : nullptr;
        if (pulse == nullptr) continue;
        // Stopped at once, so an old pulse does not run on through the delay. The handle covers a
        // card destroyed before its turn.
        pulse->stopAnimation();
        engine::Handle<Pulsate> later(pulse);
        AnimationHelper::playAfterDelay(this, delay, [later] {
            if (Pulsate* p = later.get()) p->restartAnimation();
        });
        delay += 0.3f;
    }
}

void QuestPanel::theWildsButtonWasPressed() {
    if (!takePress()) return;
    const GuildScreenHooks& hooks = GuildScreenHooks::current();
    const int camps = hooks.levelUnlockCount ? hooks.levelUnlockCount() : 0;
    // With 0 or 1 levels unlocked there is nothing to choose, so the wilds start at level 1
    // directly; from 2 on the level selection opens. An unset hook counts as 0.
    if (camps < 2) {
        PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
        if (overseer) overseer->startNewSession(overseer->generateWildsQuest(1), true);
        MenuController::switchMainGroup("GameView");
        MenuController::clearToMain();
        return;
    }
    MenuController::callUIWithReturn("LevelSelectPanel", std::any(), "QuestPanel");
}

void QuestPanel::shopButtonWasPressed() {
    if (!takePress()) return;
    // Set before the shop is called, because panelWillMoveOut reads it to decide about the music.
    openingShop = true;
    MenuController::callUIWithReturn("ShopPanel", std::any(), "QuestPanel");
}

void QuestPanel::characterButtonWasPressed() {
    if (!takePress()) return;
    MenuController::callUIWithReturn("AvatarCustomisationPanel", std::any(), "QuestPanel");
}

void QuestPanel::facebookButtonWasPressed() {
    if (!takePress()) return;
    if (auto& show = GuildScreenHooks::current().showFacebookScreen) show("QuestPanel");
}

void QuestPanel::optionsButtonWasPressed() {
    if (!takePress()) return;
    MenuController::callUIWithReturn(OptionsPanel::panelName, std::any(), "QuestPanel");
}

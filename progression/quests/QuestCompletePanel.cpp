/*
 * Fills the screen as it arrives, plays its mover in and out with the panel, and sends the player
 * on through Collect or Share. panelWillMoveIn takes the current quest from the overseer, counts
 * the owed rewards and rearms the buttons. Both buttons share buttonWasPressed, so while one
 * action runs the other does nothing.
 */
#include "progression/quests/QuestCompletePanel.h"

#include "engine/core/Engine.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/audio/SoundController.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/awards/AwardPanelHooks.h"
#include "progression/quests/ProgressDisplay.h"
#include "progression/quests/QuestRewardPayout.h"
#include "progression/screens/GuildScreenHooks.h"
#include "progression/screens/ShareFlow.h"
#include "ui/close/CloseButton.h"
#include "ui/menu/MenuController.h"

QuestCompletePanel::QuestCompletePanel() {
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
    handle("panelDidMoveIn", [this](const std::any&) { panelDidMoveIn(); });
    handle("panelWillMoveOut", [this](const std::any&) { panelWillMoveOut(); });
}

void QuestCompletePanel::panelWillMoveIn() {
    if (ProgressDisplay* strip = ProgressDisplay::instanceIfPresent()) strip->Hide();
    if (engine::Image* image = FinalEnemy.get()) {
        auto& current = GuildScreenHooks::current().currentEnemyPicture;
        // Without a hook the picture is set to null, so the boss of an earlier quest does not stay
        // on screen.
        image->picture = current ? current() : nullptr;
    }
    PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    // Replaced even when there is no overseer, so no earlier quest lingers; the name label then
    // becomes empty.
    quest = overseer ? overseer->currentQuest() : nullptr;
    currentQuestRewardIndex = 0;
    // What is owed is what Collect pays; a quest without rewards still owes one potion.
    const size_t owed = QuestRewardPayout::owedRewards().size();
    if (engine::Text* count = RewardCount.get()) count->setText("x" + std::to_string(owed));
    if (engine::Text* name = QuestName.get()) name->setText(quest ? quest->QuestName : std::string());
    if (SimpleAnimator* mover = Mover.get()) mover->moveToFront();
    CloseButton::show(false);
    buttonWasPressed = false;
    if (SoundController* sound = engine::findObjectOfType<SoundController>())
        sound->crossfadeToMusic(SoundController::kMainMusicKey, 0.0f);
    NotificationServer::instance().postNotification(kGameOver);
}

void QuestCompletePanel::panelDidMoveIn() {
    if (SimpleAnimator* mover = Mover.get()) {
        // Rewound again just before playing, so the forward run starts from its first frame
        // wherever the mover stands by now.
        mover->moveToFront();
        mover->goForward(nullptr);
    }
}

void QuestCompletePanel::panelWillMoveOut() {
    if (auto& stop = AwardPanelHooks::current().stopLoopingSound) stop("UI_Award_Panel_Loop");
    if (SimpleAnimator* mover = Mover.get()) {
        // Jumps to the end first, so the reverse run plays in full even if the panel leaves before
        // the forward run is over.
        mover->moveToEnd();
        mover->goReverse(nullptr);
    }
}

void QuestCompletePanel::CollectButtonWasPressed() {
    if (buttonWasPressed) return;
    // Not released here: Collect stays spent until the panel next moves in, which keeps a second
    // tap from paying again.
    buttonWasPressed = true;
    // Everything owed is granted now, in one frame; the panels then follow one another and the
    // board comes after the last.
    QuestRewardPayout::payOwedRewards([] { MenuController::showUI("QuestPanel"); });
}

void QuestCompletePanel::ShareButtonWasPressed() {
    if (buttonWasPressed) return;
    buttonWasPressed = true;
    // Sharing may outlast this panel; the handle then yields null and the callback does nothing.
    // Otherwise it frees both buttons.
    engine::Handle<QuestCompletePanel> self(this);
    ShareFlow::share(true, "QuestCompletePanel", [self] {
        if (QuestCompletePanel* me = self.get()) me->buttonWasPressed = false;
    });
}

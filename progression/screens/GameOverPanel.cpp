/*
 * Runs the end-of-run screen from arrival to departure. Before moving in it refreshes the offers,
 * levels, badge and music and clears the press flag; once in, it plays the entrance and submits
 * the leaderboard score. Every button handler first goes through takePress, so the shared flag
 * blocks further presses until the next arrival, or until a declined quit or a finished share
 * clears it. Play waits for the interstitial before it restarts the current quest, while the main
 * menu button asks for confirmation first.
 */
#include "progression/screens/GameOverPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/audio/SoundController.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/ads/AdFront.h"
#include "progression/economy/EconomyText.h"
#include "progression/screens/GuildScreenHooks.h"
#include "progression/screens/OfferRow.h"
#include "progression/screens/OptionsPanel.h"
#include "progression/screens/ShareFlow.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/AreYouSurePopup.h"
#include "ui/popups/FullScreenMessage.h"
#include "ui/popups/PleaseWaitPanel.h"

#include <algorithm>

GameOverPanel::GameOverPanel() {
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
    handle("panelDidMoveIn", [this](const std::any&) { panelDidMoveIn(); });
    handle("panelWillMoveOut", [this](const std::any&) { panelWillMoveOut(); });
}

// Only a return target of exactly "GameView" is rewritten; an unset one or another screen's name
// is left as it is. The rewrite comes before showUI.
void GameOverPanel::showGameOver() {
    // The fight can end under a screen it called (the shop, opened by an empty potion): that
    // screen's way back now leads here, or its close would bring back the HUD of a fight that
    // is over.
    if (const MenuController* menu = MenuController::instance();
        menu && menu->callingPanelReturnUI == std::optional<std::string>("GameView"))
        MenuController::forceReturnUI("GameOverPanel");
    MenuController::showUI("GameOverPanel");
}

// With the hook unset the badge is hidden, not left in its last state.
void GameOverPanel::updateAchievementBadge() {
    const GuildScreenHooks& hooks = GuildScreenHooks::current();
    if (engine::GameObject* badge = achievementBadge.get())
        badge->setActive(hooks.hasUncollectedAchievements && hooks.hasUncollectedAchievements());
}

// Tests and claims the press in one step: the first caller gets true, later ones get false until
// the flag is cleared. A handler must return at once on false.
bool GameOverPanel::takePress() {
    if (buttonWasPressed) return false;
    buttonWasPressed = true;
    return true;
}

void GameOverPanel::panelWillMoveIn() {
    MenuController::switchMainGroup("QuestPanel");
    // Both animators are stopped and set to their starting position before the panel appears, so
    // panelDidMoveIn can play them from the beginning on a repeated visit too.
    for (SimpleAnimator* animator : {moveInAnimation.get(), buttonAppearAnimation.get()})
        if (animator) {
            animator->stop();
            animator->moveToFront();
        }
    OfferRow::showSpecials(specialOffers.get());
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    // Without an overseer both labels still get a text, with 0 as the level.
    const int level = overseer ? overseer->currentLevel() : 0;
    const int best = overseer ? overseer->maxWildsLevel() : 0;
    if (engine::Text* label = currentLevelText.get())
        label->setText(economyText::replaceAll(LocalizationController::stringForKey("level_current_b"), "<1>",
                                               std::to_string(level)));
    if (engine::Text* label = maxLevelText.get())
        label->setText(economyText::replaceAll(LocalizationController::stringForKey("level_max"), "<1>",
                                               std::to_string(best)));
    updateAchievementBadge();
    // Presses count again from here. Play, a confirmed quit and the buttons that call another
    // screen leave the flag set, so they rely on this reset.
    buttonWasPressed = false;
    if (SoundController* sound = engine::findObjectOfType<SoundController>())
        sound->crossfadeToMusic(SoundController::kMainMusicKey, 0.0f);
    NotificationServer::instance().postNotification(kGameOver);
    // The flag is static and used up here, so one found quest gives one message, however often the
    // screen comes back.
    if (showFoundQuest) {
        FullScreenMessage::showMessage("tutorial_found_quest", nullptr);
        showFoundQuest = false;
    }
}

void GameOverPanel::panelDidMoveIn() {
    // The animation may finish after the panel is gone, so the callback holds a handle and looks
    // the panel up again instead of keeping a raw pointer.
    engine::Handle<GameOverPanel> self(this);
    if (SimpleAnimator* animator = moveInAnimation.get()) {
        animator->goForward([self] {
            GameOverPanel* me = self.get();
            if (me == nullptr) return;
            if (SimpleAnimator* buttons = me->buttonAppearAnimation.get())
                buttons->restartAfterDelay(me->delayBeforeShowingButtons, true, nullptr);
        });
    } else if (SimpleAnimator* buttons = buttonAppearAnimation.get()) {
        // With no entrance animation to wait for, the button delay starts right away.
        buttons->restartAfterDelay(delayBeforeShowingButtons, true, nullptr);
    }
    if (PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent()) overseer->submitToLeaderboard();
}

void GameOverPanel::panelWillMoveOut() {
    for (SimpleAnimator* animator : {moveInAnimation.get(), buttonAppearAnimation.get()})
        if (animator) animator->goReverse(nullptr);
}

void GameOverPanel::playButtonWasPressed() {
    if (!takePress()) return;
    // The wait panel goes up before the ad is requested, and interstitialDidReturn takes it down.
    // That callback also starts the next run, so play again depends on it being called.
    PleaseWaitPanel::show();
    engine::Handle<GameOverPanel> self(this);
    auto returned = [self](bool wasShown) {
        if (GameOverPanel* me = self.get()) me->interstitialDidReturn(wasShown);
    };
    AdFront::showInterstitial(returned);
}

// The run restarts whether or not an ad was shown; wasShown only reaches the log. If there is no
// current quest, no session is started, but the switch to the fight view still happens.
void GameOverPanel::interstitialDidReturn(bool wasShown) {
    TDebug::Log(std::string("INTERSTITIAL DID RETURN ") + (wasShown ? "True" : "False"));
    PleaseWaitPanel::hide();
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    if (overseer && overseer->currentQuest()) overseer->startNewSession(overseer->currentQuest(), false);
    MenuController::switchMainGroup("GameView");
    MenuController::clearToMain();
}

void GameOverPanel::mainMenuButtonWasPressed() {
    if (!takePress()) return;
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    // Quest, stage and level are read at the press and handed to the yes callback by value, so the
    // log describes the run the player was asked about.
    const std::shared_ptr<QuestDefinition> quest = overseer ? overseer->currentQuest() : nullptr;
    const int stageIndex = overseer ? overseer->currentLevelIndexInQuest() : 0;
    const int level = overseer ? overseer->currentLevel() : 0;
    const GuildScreenHooks& hooks = GuildScreenHooks::current();
    std::string content = "quest_quit_confirm_a";
    AreYouSurePopup::Key warning;
    if (quest && quest->IsWildsQuest) {
        content = "wilds_quit_confirm_a";
        const bool unlockedCamp = hooks.isLevelUnlocked && hooks.isLevelUnlocked(level);
        // A wilds run goes without the warning only at stage index 0 of an unlocked level. Stage
        // index 2 always warns, and so does index 0 when the level is locked or the hook is unset.
        if (stageIndex != 0 || !unlockedCamp) warning = "wilds_quit_confirm_b";
    } else if (quest && stageIndex != 0) {
        // An ordinary quest warns from its second stage on; at index 0 the popup shows only the
        // question.
        warning = "quest_quit_confirm_b";
    }
    engine::Handle<GameOverPanel> self(this);
    // Leaves for the quest board first, then logs the quit. The attempt count is read here, at
    // confirmation, unlike the captured values. Without a quest the screen still changes, but
    // nothing is logged.
    auto yes = [quest, stageIndex, level] {
        MenuController::showUI("QuestPanel");
        if (!quest) return;
        const PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
        const int attempts = overseer ? overseer->currentLevelAttempts() : 0;
        const GuildScreenHooks& h = GuildScreenHooks::current();
        if (quest->IsWildsQuest) {
            if (h.logEventWildsLevelQuit) h.logEventWildsLevelQuit(attempts, level);
            return;
        }
        const int stageCount = static_cast<int>(quest->Stages.size());
        // Keeps the index within the stage list: with 3 stages, index 3 becomes 2. The inner max
        // keeps the upper bound at 0 for a quest without stages, since std::clamp needs its bounds
        // in order; the level is then logged as 0.
        const int shownStage = std::clamp(stageIndex, 0, std::max(stageCount - 1, 0));
        const int stageLevel = stageCount > 0 ? quest->Stages[static_cast<size_t>(shownStage)].Level : 0;
        if (h.logEventQuestQuit)
            h.logEventQuestQuit(quest->QuestName, attempts, stageLevel, stageCount, shownStage);
    };
    // Declining keeps the player on this screen with no new arrival, so the press has to be
    // released here.
    auto no = [self] {
        if (GameOverPanel* me = self.get()) me->buttonWasPressed = false;
    };
    AreYouSurePopup::showAreYouSure(content, std::nullopt, std::nullopt, std::nullopt, warning, yes, no);
}

void GameOverPanel::shopButtonWasPressed() {
    if (!takePress()) return;
    MenuController::callUIWithReturn("ShopPanel", std::any(), "GameOverPanel");
}

void GameOverPanel::characterButtonWasPressed() {
    if (!takePress()) return;
    MenuController::callUIWithReturn("AvatarCustomisationPanel", std::any(), "GameOverPanel");
}

void GameOverPanel::optionsButtonWasPressed() {
    if (!takePress()) return;
    MenuController::callUIWithReturn(OptionsPanel::panelName, std::any(), "GameOverPanel");
}

void GameOverPanel::shareButtonWasPressed() {
    if (!takePress()) return;
    engine::Handle<GameOverPanel> self(this);
    // The player may still be on this screen when sharing ends, so the callback frees the buttons
    // whatever the result.
    ShareFlow::share(false, "GameOverPanel", [self] {
        if (GameOverPanel* me = self.get()) me->buttonWasPressed = false;
    });
}

#include "game/boot/ServiceWiring.h"

#include "fx/animation/SimpleAnimator.h"
#include "fx/audio/SoundController.h"
#include "gameplay/session/SessionHooks.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "state/cloud/CloudSaveChoice.h"
#include "state/tutorial/TutorialProgress.h"
#include "ui/close/ConfirmationPrompt.h"
#include "ui/sound/UISound.h"
#include "ui/tooltips/ToolTipAnimation.h"

void wireGameServices() {
    // Player state reports finished tutorial steps; analytics lies above it.
    TutorialProgress::setStepReporter([](int step) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventTutorialStepCompleted(step);
    });
    // Panels and buttons play their sounds through the sound controller above them.
    UISound::setPlayer([](std::string_view key) { SoundController::playSoundEvent(key); });
    // Tooltip bubbles play their timelines through the animator of the effects layer.
    ToolTipAnimation::install(ToolTipAnimation::driverFor<SimpleAnimator>());
    // A differing cloud save is offered through the are-you-sure popup: yes adopts it.
    CloudSaveChoice::setAsker([](const CloudSaveChoiceOffer&, CloudSaveChoice::Answer answer) {
        ConfirmationPrompt::show(
            {"cloud_save_cloud", "", [answer] { answer(true); }, [answer] { answer(false); }});
    });
}

void wireSessionAnalytics(SessionHooks& hooks) {
    hooks.logWildsLevelStarted = [] {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventWildsLevelStarted();
    };
    hooks.logWildsLevelCompleted = [](int attempts) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventWildsLevelCompleted(attempts);
    };
    hooks.logQuestCompleted = [](const std::string& questName, int attempts) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventQuestCompletd(questName, attempts);
    };
}

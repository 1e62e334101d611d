#include "services/analytics/SnorvyQuestAnalyticsController.h"

#include "engine/core/Engine.h"
#include "foundation/log/TDebug.h"

SnorvyQuestAnalyticsController* SnorvyQuestAnalyticsController::instance() {
    if (auto* cached = sharedInstance.get()) return cached;
    auto* found = engine::findObjectOfType<SnorvyQuestAnalyticsController>();
    sharedInstance = found;
    if (found == nullptr)
        TDebug::LogError(
            "[SnorvyQuestAnalyticsController] Could not locate an AnalyticsController object. You have "
            "to have exactly one SnorvyQuestAnalyticsController in the scene.");
    return found;
}

void SnorvyQuestAnalyticsController::logEventTutorialStepCompleted(int tutorialStep) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    addGameProgression();
    addGameTime();
    analyticsDictCache["TutorialStep"] = int32_t{tutorialStep};
    logEvent("EVENT_TUTORIAL_STEP_COMPLETED", analyticsDictCache);
}

#include "services/analytics/SnorvyQuestAnalyticsController.h"

void SnorvyQuestAnalyticsController::logEventTutorialStepCompleted(int tutorialStep) {
    if (!analyticsIsReady()) return;
    Parameters parameters = commonParameters();
    parameters["TutorialStep"] = std::to_string(tutorialStep);
    logEvent("EVENT_TUTORIAL_STEP_COMPLETED", std::move(parameters));
}

void SnorvyQuestAnalyticsController::logEvent(std::string_view eventName, Parameters parameters) {
    if (sink) sink(eventName, parameters);
}

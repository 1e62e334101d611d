#pragma once
// The game's analytics front, the scene's one analytics component: one logEvent... operation per
// event, each returning at once while analytics is not ready.

#include "services/analytics/AnalyticsController.h"

#include "engine/core/Handle.h"

class SnorvyQuestAnalyticsController : public AnalyticsController {
public:
    // Searched for on first use and cached; without one in the scene it logs and gives none, and
    // the next call searches again.
    static SnorvyQuestAnalyticsController* instance();

    // "EVENT_TUTORIAL_STEP_COMPLETED" with the progression and game-time parameters and
    // "TutorialStep" = the step's number.
    void logEventTutorialStepCompleted(int tutorialStep);

private:
    static inline engine::Handle<SnorvyQuestAnalyticsController> sharedInstance;
};

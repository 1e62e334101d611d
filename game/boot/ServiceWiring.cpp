#include "game/boot/ServiceWiring.h"

#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "state/tutorial/TutorialProgress.h"

void wireGameServices() {
    // Player state reports finished tutorial steps; analytics lies above it.
    TutorialProgress::setStepReporter([](int step) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventTutorialStepCompleted(step);
    });
}

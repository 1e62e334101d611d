// The hooks of state/: the tutorial's analytics and the cloud save's choice panel.
#include "game/boot/LayerWiring.h"

#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "state/cloud/CloudSaveChoice.h"
#include "state/tutorial/TutorialProgress.h"
#include "ui/popups/CloudSavePanel.h"

void wireStateHooks() {
    // Player state reports finished tutorial steps; analytics lies above it.
    TutorialProgressHooks::current().reportStep = [](int step) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventTutorialStepCompleted(step);
    };
    // A differing cloud save is offered on its own panel, both sides side by side.
    CloudSaveChoiceHooks::current().ask = &CloudSavePanel::ask;
}

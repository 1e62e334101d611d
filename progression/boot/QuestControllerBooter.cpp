/*
 * Runs the quest controller's two bootstrap stages, one per boot pass, and calls each completion
 * directly instead of waiting a frame.
 */
#include "progression/boot/QuestControllerBooter.h"

#include "foundation/log/TDebug.h"
#include "progression/quests/QuestController.h"

void QuestControllerBooter::bootstrap(Completion completion) {
    QuestController* quests = QuestController::instanceIfPresent();
    if (quests == nullptr) {
        TDebug::LogError("[QuestControllerBooter] Cannot find QuestController to boot it.");
        return;
    }
    quests->BootstrapStage1();
    if (completion) completion();
}

// Looks the controller up afresh, and completes even when there is none.
void QuestControllerBooter::bootstrapDidComplete(Completion completion) {
    if (QuestController* quests = QuestController::instanceIfPresent()) quests->BootstrapStage2();
    if (completion) completion();
}

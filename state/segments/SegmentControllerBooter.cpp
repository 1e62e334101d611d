/*
 * Finds the scene's SegmentController, boots it and calls completion within the same call; if none
 * is found, it logs an error and never calls completion.
 */
#include "state/segments/SegmentControllerBooter.h"

#include "engine/core/Engine.h"
#include "foundation/log/TDebug.h"
#include "state/segments/SegmentController.h"

void SegmentControllerBooter::bootstrap(Completion completion) {
    SegmentController* controller = engine::findObjectOfType<SegmentController>();
    if (controller == nullptr) {
        TDebug::LogError("[SegmentControllerBooter] Cannot find SegmentController to boot it.");
        return;
    }
    controller->bootstrap();
    if (completion) completion();
}

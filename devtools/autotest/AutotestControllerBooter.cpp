/*
 * Looks up the bot and the frame capture, boots the bot alone, and in the later completion step
 * passes the call on to whichever of the two still exists.
 */
#include "devtools/autotest/AutotestControllerBooter.h"

#include "devtools/autotest/AutotestController.h"
#include "devtools/autotest/AutotestGifCapture.h"
#include "engine/core/Engine.h"
#include "foundation/log/TDebug.h"

void AutotestControllerBooter::bootstrap(Completion completion) {
    controller = engine::findObjectOfType<AutotestController>();
    gifCapture = engine::findObjectOfType<AutotestGifCapture>();
    // Both lookups are checked before the bot boots, and either failure returns without calling
    // completion, so the caller gets no signal to go on.
    if (!controller.get()) {
        TDebug::LogError("[AutotestControllerBooter] Cannot find AutotestController to boot it.");
        return;
    }
    if (!gifCapture.get()) {
        TDebug::LogError("[AutotestControllerBooter] Cannot find AutotestGifCapture to boot it.");
        return;
    }
    controller->bootstrap();
    if (completion) completion();
}

void AutotestControllerBooter::bootstrapDidComplete(Completion completion) {
    if (AutotestController* bot = controller.get()) bot->bootstrapDidComplete();
    if (AutotestGifCapture* capture = gifCapture.get()) capture->bootstrapDidComplete();
    if (completion) completion();
}

/*
 * Passes each boot phase to the avatar controller if there is one, then calls the completion, if
 * given, whether or not a controller was found.
 */
#include "gameplay/avatar/AvatarControllerBooter.h"

#include "foundation/log/TDebug.h"
#include "gameplay/avatar/AvatarController.h"

void AvatarControllerBooter::bootstrap(Completion completion) {
    if (AvatarController* avatars = AvatarController::instance()) avatars->bootstrap();
    if (completion) completion();
}

void AvatarControllerBooter::bootstrapDidComplete(Completion completion) {
    if (AvatarController* avatars = AvatarController::instance()) avatars->bootstrapDidComplete();
    if (completion) completion();
}

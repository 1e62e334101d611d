/*
 * Loads the session state and then the avatar state, skipping whichever object is absent, and
 * calls the completion if one was given.
 */
#include "gameplay/boot/PlayerRecordsBooter.h"

#include "gameplay/avatar/AvatarController.h"
#include "gameplay/session/PlaytimeOverseer.h"

void PlayerRecordsBooter::bootstrap(Completion completion) {
    if (PlaytimeOverseer* overseer = PlaytimeOverseer::instance()) overseer->loadState();
    if (AvatarController* avatars = AvatarController::instance()) avatars->loadState(false);
    if (completion) completion();
}

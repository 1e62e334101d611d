/*
 * Keeps the segment flags and lifetime counters in memory and mirrors them to the player list as
 * integers in a fixed order. bootstrap loads the list and then subscribes to pauses and session
 * resets. The static event methods look up the scene's controller, bump a counter and, for
 * lifetime values, write the whole list again; session counters change in memory only.
 */
#include "state/segments/SegmentController.h"

#include "engine/core/PlayerPrefs.h"
#include "foundation/bus/NotificationServer.h"
#include "state/bus/StateMessages.h"
#include "state/pause/ApplicationPauseController.h"

void SegmentController::bootstrap() {
    // Runs on each call, so a repeated bootstrap replaces the counters in memory with the stored
    // ones.
    loadState();
    // A second boot of the same controller must not be told of pauses and resets twice.
    if (observing_) return;
    observing_ = true;
    ApplicationPauseController::registerForPauses(this);
    NotificationServer::instance().addObserver(this, kResetSessionStats, [this] { resetSessionStats(); });
}

// Values are read by position, so this order must match the pushes in saveState. A value inserted
// in the middle would shift the later ones of an already stored list into the wrong fields.
void SegmentController::loadState() {
    stateList.load();
    stateFlags.setup(stateList.nextInt(0));
    bootCount = stateList.nextInt(0);
    gamesStarted = stateList.nextInt(0);
    gamesEnded = stateList.nextInt(0);
    adsWatched = stateList.nextInt(0);
    purchasesMade = stateList.nextInt(0);
}

void SegmentController::saveState() {
    stateList.reset();
    stateList.pushState(stateFlags.intValue());
    stateList.pushState(bootCount);
    stateList.pushState(gamesStarted);
    stateList.pushState(gamesEnded);
    stateList.pushState(adsWatched);
    stateList.pushState(purchasesMade);
    stateList.save();
}

void SegmentController::resetSessionStats() {
    gamesStartedThisSession = 0;
    gamesEndedThisSession = 0;
    adsAcceptedThisSession = 0;
}

void SegmentController::onDestroy() {
    if (!observing_) return;
    observing_ = false;
    // The pause controller skips destroyed components by itself.
    NotificationServer::instance().removeObserver(this, kResetSessionStats);
}

// Without a controller the answer is false, the same as for a player outside the segment.
bool SegmentController::isPlayerInSegment(PlayerSegment segment) {
    SegmentController* controller = instance();
    return controller != nullptr && controller->stateFlags.flagIsSet(static_cast<int>(segment));
}

void SegmentController::setPlayerInSegment(PlayerSegment segment) {
    SegmentController* controller = instance();
    if (controller == nullptr) return;
    controller->stateFlags.setFlag(static_cast<int>(segment), true);
    controller->saveState();
}

void SegmentController::appDidBoot() {
    SegmentController* controller = instance();
    if (controller == nullptr) return;
    controller->bootCount += 1;
    controller->saveState();
    // This count is kept in PlayerPrefs, apart from the player list, so it does not travel with
    // the player state.
    engine::PlayerPrefs::setInt(kDeviceBootsKey, engine::PlayerPrefs::getInt(kDeviceBootsKey, 0) + 1);
}

void SegmentController::gameDidStart() {
    SegmentController* controller = instance();
    if (controller == nullptr) return;
    controller->gamesStarted += 1;
    controller->gamesStartedThisSession += 1;
    controller->saveState();
}

void SegmentController::gameDidEnd() {
    SegmentController* controller = instance();
    if (controller == nullptr) return;
    controller->gamesEnded += 1;
    controller->gamesEndedThisSession += 1;
    controller->saveState();
}

void SegmentController::playerDidAcceptAd() {
    // Nothing is saved here because this counter is not among the values saveState writes.
    if (SegmentController* controller = instance()) controller->adsAcceptedThisSession += 1;
}

void SegmentController::playerDidWatchAd() {
    SegmentController* controller = instance();
    if (controller == nullptr) return;
    controller->adsWatched += 1;
    controller->saveState();
}

void SegmentController::playerDidPurchase() {
    SegmentController* controller = instance();
    if (controller == nullptr) return;
    controller->purchasesMade += 1;
    // This call saves the whole list, so it also writes the purchase count raised just above.
    setPlayerInSegment(PlayerSegment::buyer);
}

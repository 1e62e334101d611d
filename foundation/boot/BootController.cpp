/*
 * Takes the boot from loaded scenes to the running game, entered through bootLoadDidComplete.
 * AnimationHelper puts a frame between the stages, so each starts outside the call that ended the
 * one before.
 */
#include "foundation/boot/BootController.h"

#include "foundation/bus/FoundationMessages.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "foundation/script/CommandDispatch.h"
#include "foundation/timing/AnimationHelper.h"

void BootController::bootLoadDidComplete() {
    TDebug::SetLogFormat(TDebug::LogFormat::Timestamped);
    // Cleared before preBootEvent, so commands registered by its listeners are kept.
    CommandDispatch::shared().clearCommandRegistry();
    preBootEvent.invoke();
    AnimationHelper::playOnNextFrame(this, [this] { startBootChain(); });
}

void BootController::startBootChain() {
    TDebug::LogBlue("[BOOT] Starting the boot chain");
    // Held in a member because steps can complete after this method returns.
    chainControl = std::make_unique<BootChainController>();
    chainControl->startBootChain(bootChain,
                                 [this] { AnimationHelper::playOnNextFrame(this, [this] { gameStart(); }); });
}

void BootController::gameStart() {
    NotificationServer::instance().postNotification(kBootstrapDidCompleteNotification);
    TDebug::LogBlue("[BOOT] Game Start Event Invoke");
    gameStartEvent.invoke();
}

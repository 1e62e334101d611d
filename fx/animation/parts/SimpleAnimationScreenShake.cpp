/*
 * Posts a copy of shakeParams under kShakeShake, boxed in a std::any, so receivers must cast it
 * back to ShakeParams.
 */
#include "fx/animation/parts/SimpleAnimationScreenShake.h"

#include "foundation/bus/NotificationServer.h"
#include "fx/bus/FxMessages.h"

#include <any>

void SimpleAnimationScreenShake::runAction() {
    NotificationServer::instance().postNotification(kShakeShake, std::any(shakeParams));
}

#include "fx/animation/parts/SimpleAnimationScreenShake.h"

#include "foundation/bus/NotificationServer.h"

#include <any>

void SimpleAnimationScreenShake::runAction() {
    NotificationServer::instance().postNotification(kShakeNotification, std::any(shakeParams));
}

/*
 * Answers a friends' score request at once, inside the call itself, with an empty text; without a
 * matching listener object nothing happens.
 */
#include "engine/core/GameObject.h"
#include "platform/ios/IosNativeBridge.h"

#include <string>

namespace platform {

void DesktopIosBridge::loadScoresForFriendsOnBoard(std::string_view, int,
                                                   std::string_view listenerObjectName) {
    if (engine::GameObject* listener = engine::GameObject::find(listenerObjectName))
        listener->sendMessage("scoresDidLoad", std::string());
}

} // namespace platform

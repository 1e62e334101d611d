#include "platform/attribution/DesktopAttributionClient.h"

#include "engine/core/GameObject.h"
#include "platform/cloud/LaterFrame.h"

namespace platform {

void DesktopAttributionClient::initSDK(std::string_view, std::string_view callbackObjectName) {
    // A second start is ignored, as the real client ignores it.
    if (started_) return;
    started_ = true;
    LaterFrame::post([name = std::string(callbackObjectName)] {
        if (engine::GameObject* receiver = engine::GameObject::find(name))
            receiver->sendMessage("didReceiveConversionData", std::string(organicConversionData));
    });
}

} // namespace platform

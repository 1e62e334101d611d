#pragma once
// Shows one avatar body on a UI image: the worn one when enabled, or any body by id.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string_view>

namespace engine {
class Image;
}

class AvatarDisplayUI : public engine::Component {
public:
    engine::Handle<engine::Image> avatarBodyImage;
    bool updateOnEnable = true;

    void updateDisplay();
    void setAvatar(std::string_view avatarBodyId);
    void onEnable() override;
};

#pragma once
// The button to the platform's own achievements screen. It opens it while the player is signed in
// to the game services; signed out, it looks greyed and a press asks for a new sign-in (a button
// that could not be pressed would leave no way to sign in from here).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace engine {
class Button;
class Image;
class Picture;
} // namespace engine

class AchievementNativeUIButton : public engine::Component {
public:
    engine::Handle<engine::Button> TheButton;
    engine::Handle<engine::Image> ButtonIcon;
    std::shared_ptr<engine::Picture> IosIcon, AndroidIcon;

    void onEnable() override;
    void refresh();
    void OnButtonClick();
};

#pragma once
// One potion button of the fight's HUD: its icon and the player's stock ("x3"), redrawn when it
// is enabled and whenever the stock changes while it is shown.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "gameplay/session/SpecialAbilityType.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class SpecialAbilityButton : public engine::Component {
public:
    SpecialAbilityType SpecialAbility = SpecialAbilityType::Strength;
    engine::Handle<engine::Button> TheButton;
    engine::Handle<engine::Image> TheIcon;
    engine::Handle<engine::Text> TheText;

    void redraw();

    void onEnable() override;
    void onDisable() override;
};

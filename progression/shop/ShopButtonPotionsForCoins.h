#pragma once
// The shop's potion-for-coins button: one random potion for a configurable price, pressable only
// while the player can pay, following the coin balance while the shop is open.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class ShopButtonPotionsForCoins : public engine::Component {
public:
    static constexpr int defaultCoinCost = 100;

    engine::Handle<engine::Text> descriptionLabel;
    engine::Handle<engine::Button> buyButton;
    int coinCost = defaultCoinCost;

    ShopButtonPotionsForCoins();

    void panelWillMoveIn();
    void panelDidMoveOut();
    void resetDisplay();
    void buyButtonWasPressed();

    void onDestroy() override;
};

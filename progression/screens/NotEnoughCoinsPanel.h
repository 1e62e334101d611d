#pragma once
// "NotEnoughCoinsPanel": a popup over the board or the prize machine when a price cannot be paid,
// with offers that earn coins or open the shop. The context names where the shop offer returns
// ("ReturnUI") and the ad placement of the coins-for-a-video offer ("AdPlacement"); the offers on
// the row read both from this panel.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>
#include <string>

namespace engine {
class GameObject;
class VerticalLayoutGroup;
} // namespace engine
class SimpleAnimator;

class NotEnoughCoinsPanel : public engine::Component {
public:
    static constexpr const char* defaultAdPlacement = "SpecialOfferFreeCoinsBuyQuest";

    engine::Handle<SimpleAnimator> moveInAnimation;
    engine::Handle<engine::GameObject> specials;
    engine::Handle<engine::VerticalLayoutGroup> specialsLayoutGroup;
    std::string returnUI;
    std::string adPlacement;
    bool closeButtonWasActive = false;

    NotEnoughCoinsPanel();

    void setPanelContext(const std::any& context);
    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();
    void panelDidMoveOut();
    void cancelWasPressed();
    void offerShouldHide();
    // Hides the popup for the shop: the close button of the screen below is not brought back
    // over the shop.
    void leaveForTheShop();
};

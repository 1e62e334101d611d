/*
 * Passes the popup's context to its offer tiles just before it moves in, so the shop tile returns
 * to the right screen and the ad tile reports the right placement.
 */
#include "progression/offers/NotEnoughCoinsOffers.h"

#include "engine/core/GameObject.h"
#include "progression/offers/AdOfferTiles.h"
#include "progression/offers/CoinOfferTiles.h"
#include "progression/screens/NotEnoughCoinsPanel.h"

NotEnoughCoinsOffers::NotEnoughCoinsOffers() {
    handle("panelWillMoveIn", &NotEnoughCoinsOffers::panelWillMoveIn);
}

void NotEnoughCoinsOffers::panelWillMoveIn() {
    const NotEnoughCoinsPanel* panel = getComponent<NotEnoughCoinsPanel>();
    if (panel == nullptr) return;
    // An empty value leaves the tile's own setting alone, such as the shop tile's default of
    // "QuestPanel".
    if (auto* shop = getComponentInChildren<SpecialOfferCoinShop>(true); shop && !panel->returnUI.empty())
        shop->returnToUI = panel->returnUI;
    if (auto* coins = getComponentInChildren<SpecialOfferAdCoins>(true); coins && !panel->adPlacement.empty())
        coins->adPlacement = panel->adPlacement;
}

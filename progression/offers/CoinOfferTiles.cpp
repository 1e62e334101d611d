/*
 * Compares the player's coins with configured prices and acts on the result: paying to continue a
 * run, leading to the shop, or leading to the prize machine. The two prize machine tiles share the
 * balance and price helpers, so they agree on when the price is reached. Values are read when a
 * tile is shown or asked whether it can be, not kept up to date in between.
 */
#include "progression/offers/CoinOfferTiles.h"

#include "engine/core/ui/Button.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/bus/ProgressionMessages.h"
#include "progression/offers/OfferHooks.h"
#include "progression/offers/OfferLabel.h"
#include "progression/screens/NotEnoughCoinsPanel.h"
#include "ui/menu/MenuController.h"

namespace {

// With no overseer the balance counts as 0, so tiles that need coins treat the player as having
// none.
int coinBalance() {
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    return overseer != nullptr ? overseer->coinCount() : 0;
}

int unlockPrice() {
    return EnvironmentController::intForKey(kCoinsRequiredForUnlockKey);
}

} // namespace

void SpecialOfferCoinsContinue::offerWasShown() {
    // The price is stored in the tile, and offerWasPressed charges this stored value, so the
    // player pays the amount that was displayed.
    coinsRequired = EnvironmentController::intForKey("coins required for continue");
    if (engine::Button* button = offerButton.get()) button->setInteractable(coinBalance() >= coinsRequired);
    if (engine::Text* amount = coinAmountText.get()) amount->setText(std::to_string(coinsRequired));
}

void SpecialOfferCoinsContinue::offerWasPressed() {
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    // decreaseCoins both checks and takes the payment. The run continues and the spending is
    // logged only after it succeeds; otherwise the tile is rearmed for another press.
    if (overseer == nullptr || !overseer->decreaseCoins(coinsRequired)) {
        rearm();
        return;
    }
    overseer->continueSession();
    if (auto& log = OfferHooks::current().logEventCurrencySpentCoins) log(coinsRequired, "continue");
}

void SpecialOfferCoinShop::offerWasPressed() {
    // The tile may sit inside the not-enough-coins popup or elsewhere while that popup is open.
    // Inside it, the popup handles its own leaving; otherwise the menu hides it.
    if (MenuController::panelIsShowing("NotEnoughCoinsPanel")) {
        if (NotEnoughCoinsPanel* popup = getComponentInParent<NotEnoughCoinsPanel>())
            popup->leaveForTheShop();
        else if (MenuController* menu = MenuController::instance())
            menu->hidePanel("NotEnoughCoinsPanel");
    }
    NotificationServer::instance().postNotification(kOpeningShop);
    MenuController::callUIWithReturn("ShopPanel", {}, returnToUI);
}

void SpecialOfferCoinsUntilUnlock::offerWasShown() {
    // With a price of 100 and a balance of 70 the label says 30; at exactly 100 it switches to the
    // ready text.
    const int missing = unlockPrice() - coinBalance();
    // A balance past the price would read as a negative number of coins still to find.
    if (missing <= 0)
        offerlabel::set(text, "special_offer_unlock_ready");
    else
        offerlabel::set(text, "special_offer_coins_until_unlock", std::to_string(missing));
}

SpecialOfferShowType SpecialOfferDoUnlock::canShowOffer() {
    return coinBalance() >= unlockPrice() ? SpecialOfferShowType::always : SpecialOfferShowType::never;
}

void SpecialOfferDoUnlock::offerWasPressed() {
    // The return screen is read before the tile hides, so hiding cannot affect where the prize
    // machine leads back to.
    const std::string back = returnUI();
    hideSelf();
    MenuController::callUIWithReturn("PrizeMachinePanel", {}, back);
}

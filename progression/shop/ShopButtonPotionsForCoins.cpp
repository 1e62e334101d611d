/*
 * Prices the potion button from configuration, keeps its label and pressable state in step with
 * the coin balance, and carries out the purchase. Moving in refreshes the display and subscribes
 * to coin changes; each notification refreshes again, and moving out or destruction unsubscribes.
 * The price from the last refresh sits in coinCost, which is both what the label shows and what a
 * press charges.
 */
#include "progression/shop/ShopButtonPotionsForCoins.h"

#include "engine/core/ui/Button.h"
#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/awards/AwardPanels.h"
#include "progression/economy/EconomyAnalyticsHook.h"
#include "progression/economy/EconomyText.h"
#include "progression/screens/GuildScreenHooks.h"
#include "ui/localisation/LocalizationController.h"

ShopButtonPotionsForCoins::ShopButtonPotionsForCoins() {
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
    handle("panelDidMoveOut", [this](const std::any&) { panelDidMoveOut(); });
}

void ShopButtonPotionsForCoins::panelWillMoveIn() {
    resetDisplay();
    NotificationServer::instance().addObserver(this, kCoinCountDidChange,
                                               Notification::SimpleAction([this] { resetDisplay(); }));
}

void ShopButtonPotionsForCoins::panelDidMoveOut() {
    NotificationServer::instance().removeObserver(this, kCoinCountDidChange);
}

// Repeats the removal for a component destroyed while its panel is still in, because the
// observer's action captures this.
void ShopButtonPotionsForCoins::onDestroy() {
    NotificationServer::instance().removeObserver(this, kCoinCountDidChange);
}

void ShopButtonPotionsForCoins::resetDisplay() {
    const int price = EnvironmentController::intForKey("coins required for shop potion");
    // A configured price of zero or less falls back to defaultCoinCost: 0 gives 100, 250 stays
    // 250.
    coinCost = price > 0 ? price : defaultCoinCost;
    if (engine::Text* label = descriptionLabel.get())
        label->setText(economyText::replaceAll(LocalizationController::stringForKey("shop_potion_for_coins"),
                                               "<1>", std::to_string(coinCost)));
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    if (engine::Button* button = buyButton.get())
        button->setInteractable(overseer != nullptr && overseer->coinCount() >= coinCost);
}

void ShopButtonPotionsForCoins::buyButtonWasPressed() {
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    // The coins are taken before anything is awarded; when decreaseCoins returns false the press
    // ends with no potion.
    if (overseer == nullptr || !overseer->decreaseCoins(coinCost)) return;
    // Copied so that the award callback depends neither on this component nor on a coinCost that a
    // later refresh has changed.
    const int cost = coinCost;
    const SpecialAbilityType kind = AwardPanelSpecialAbility::getRandomSpecialAbility();
    AwardPanelSpecialAbility::awardSpecialAbility(kind, 1, [cost, kind] {
        if (auto& log = GuildScreenHooks::current().logEventCurrencySpentCoins) log(cost, "shop_potions");
        if (auto& log = EconomyAnalyticsHook::current().logEventSpecialAbilityAcquired)
            log(1, kind, "shop_potions");
    });
}

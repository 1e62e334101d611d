// The shop ("ShopPanel"): the coins on hand, the four potions one may get, and a random potion
// for coins, pressable only while the coins are there.
#include "game/scenes/guild/GuildScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/SimpleAnimator.h"
#include "game/scenes/fight/Curves.h"
#include "game/scenes/guild/GuildPieces.h"
#include "gameplay/session/SpecialAbilityType.h"
#include "progression/shop/ShopButtonPotionsForCoins.h"
#include "progression/shop/ShopPanel.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"

using engine::GameObject;
using fightcurves::eased;
using fightcurves::lines;
using widgets::Place;

namespace {

// The grid passed in is one of the two rows, not the box around both. Two cards and the gap fill
// it: 390 + 20 + 390 = 800.
void potionCard(GameObject* grid, const PotionFacts& potion) {
    GameObject* card = widgets::panel(grid, std::string(potion.name), Place::inLayout({390, 300}),
                                      widgets::PanelStyle::Card);
    card->getComponent<engine::Image>()->raycastTarget = false;
    widgets::picture(card, "Potion", potion.bottle, Place::top(26, {180, 180}));
    widgets::titleText(card, "Name", potion.nameKey, Place::bottom(24, {350, 80}), widgets::kBodySize);
}

} // namespace

void buildShopScreen(const MenuRoot& root) {
    // The close click needs no Later here, since it calls a static method of the menu controller
    // and no panel component.
    widgets::TitledPanel shop =
        widgets::titledPanel(root, "ShopPanel", "shop_title", {980, 1400},
                             {nullptr, "", [] { MenuController::returnToCallingPanel(); }});
    auto* panel = shop.mover->gameObject()->addComponent<ShopPanel>();
    widgets::coinCounter(shop.body, Place::top(0, {320, 110}));

    Place listPlace = Place::fill();
    // The list becomes 140 shorter than the body, and moving it down by half of that keeps its
    // bottom edge where it was. All 140 come free at the top, where the coin counter takes 110.
    listPlace.size = {0, -140};
    listPlace.position = {0, -70};
    // The holder carries that offset so that the list view can simply fill it. The slide at the
    // end can then come to rest at 0, 0 without covering the coins.
    GameObject* holder = guildpieces::holder(shop.body, "ItemsHolder", listPlace);
    widgets::ListParts list = widgets::scrollList(holder, "Items", Place::fill(), 28);
    panel->scrollContainer = list.view->getComponent<engine::ScrollRect>();

    widgets::titleText(list.content, "PotionsHeading", "shop_potions_heading", Place::inLayout({0, 90}),
                       widgets::kHeadingSize);
    // Two rows of 300, one held to the top and one to the bottom, leave 30 between them.
    GameObject* grid = widgets::box(list.content, "Potions", Place::inLayout({0, 630}));
    GameObject* top = widgets::row(grid, "Top", Place::top(0, {800, 300}), 20);
    // Potions 0 and 1 go to the top row, 2 and 3 to this one. A fifth would land here too,
    // although two cards already fill the width.
    GameObject* bottom = widgets::row(grid, "Bottom", Place::bottom(0, {800, 300}), 20);
    // Two potions on each row.
    for (std::size_t i = 0; i < kPotions.size(); ++i)
        potionCard(i < 2 ? top : bottom, kPotions[i]);

    GameObject* offer = widgets::panel(list.content, "PotionForCoins", Place::inLayout({0, 260}));
    offer->getComponent<engine::Image>()->raycastTarget = false;
    // The seller sits on the offer itself and is given its label and button below, once they are
    // made.
    auto* seller = offer->addComponent<ShopButtonPotionsForCoins>();
    widgets::picture(offer, "Mystery", "icons/icon_gift", Place::at({-340, 0}, {140, 140}));
    // Measured from the middle of the offer, the picture spans -410 to -270, this text -250 to 90
    // and the button 112 to 412, so a wider text runs into the button.
    seller->descriptionLabel =
        widgets::bodyText(offer, "Description", {}, Place::at({-80, 0}, {340, 170}), widgets::kBodySize,
                          palette::textDark, engine::TextAnchor::MiddleLeft);
    widgets::ButtonParts buy = widgets::button(
        offer, "BuyButton", "shop_buy", widgets::ButtonColour::Gold,
        Place::at({262, 0}, {300, widgets::kButtonHeight}),
        widgets::call(seller, &ShopButtonPotionsForCoins::buyButtonWasPressed, "buyButtonWasPressed"),
        "icons/icon_coin");
    seller->buyButton = buy.button;

    // The items rise into place as the shop opens.
    panel->shopItemsPanelMover = guildpieces::timeline(list.view, 0.4f);
    // The list starts 130 low, passes its place by 6 at 0.3 and is at rest at 0.4, the length of
    // the timeline.
    guildpieces::slide(list.view, lines({{0, 0}, {0.4f, 0}}), eased({{0, -130}, {0.3f, 6}, {0.4f, 0}}));
}

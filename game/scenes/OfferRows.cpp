/*
 * Makes the offer tiles of the continue, game over and not-enough-coins screens. Each tile kind is
 * registered as a template under a name; `fill` then finds a screen's row, puts a
 * SpecialOfferController on it and instantiates tiles by name under that row. A tile looks for the
 * controller on its parent while it is being made and enters itself in the list, so the templates
 * must be registered first, then the controller added, then the tiles. The order of the `add`
 * calls is the order of the controller's offers.
 */
#include "game/scenes/OfferRows.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/LayoutGroup.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "foundation/log/TDebug.h"
#include "game/scenes/widgets/Widgets.h"
#include "progression/ads/AdFront.h"
#include "progression/offers/AdOfferTiles.h"
#include "progression/offers/CoinOfferTiles.h"
#include "progression/offers/MenuOfferTiles.h"
#include "progression/offers/NotEnoughCoinsOffers.h"
#include "progression/offers/SpecialOfferController.h"
#include "progression/screens/ContinuePanel.h"
#include "progression/screens/GameOverPanel.h"
#include "progression/screens/NotEnoughCoinsPanel.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelMover.h"

#include <algorithm>
#include <memory>

using engine::GameObject;
using widgets::ButtonColour;
using widgets::Place;

namespace offerrows {

namespace {

// Both the height each tile is made with and the measure for how many fit a row, so the two cannot
// drift apart.
constexpr float kTileHeight = 200;

// A registered template keeps a copy of this, pointers and all, so the strings must live as long
// as the template does. String literals do.
struct TileLook {
    const char* labelKey; // empty: the tile fills its label
    ButtonColour colour;
    const char* icon;
};

// The width of the row the tile goes into, so tiles fill it.
float rowWidth(GameObject* row) {
    // A missing row, a row without a rect and a width of zero or less, as a stretched rect can
    // have, all fall back to 800.
    auto* rect = row != nullptr ? row->getComponent<engine::RectTransform>() : nullptr;
    const float width = rect != nullptr ? rect->sizeDelta().x : 0;
    return width > 0 ? width : 800;
}

template <class Tile> GameObject* makeTile(GameObject* row, const char* name, TileLook look) {
    // The button needs its press callback before the tile exists, because the tile is a component
    // on the button's own object. Both sides therefore share an empty handle, which is filled once
    // the tile has been added.
    auto target = std::make_shared<engine::Handle<Tile>>();
    widgets::ButtonParts parts =
        widgets::button(row, name, look.labelKey, look.colour, Place::inLayout({rowWidth(row), kTileHeight}),
                        {nullptr, "offerWasPressed",
                         [target] {
                             // Null once the tile is gone, and then the press does nothing.
                             if (Tile* tile = target->get()) tile->press();
                         }},
                        look.icon);
    Tile* tile = parts.object->addComponent<Tile>();
    *target = tile;
    // Decided at compile time for each kind: a tile with a `text` member gets the button's label
    // to write to, and the others compile without this line.
    if constexpr (requires { tile->text; }) tile->text = parts.label;
    // A kind that declares `offerButton` is taken to be one with a price, so it must declare
    // `coinAmountText` as well or the template will not compile. The label's right edge moves in
    // by 36 + 200 + 16 = 252, the counter's inset and width plus a gap of 16.
    if constexpr (requires { tile->offerButton; }) {
        tile->offerButton = parts.button;
        // The price sits at the button's right end.
        widgets::CounterParts price =
            widgets::iconCounter(parts.object->findChild("Content"), "Price", "icons/icon_coin",
                                 Place::corner({1, 0.5f}, {36, 0}, {200, 104}));
        // The label keeps clear of it.
        if (auto* label = parts.label->gameObject()->getComponent<engine::RectTransform>())
            label->setOffsetMax({-(36 + 200 + 16), label->offsetMax().y});
        tile->coinAmountText = price.number;
    }
    // Joining is optional: under a row without a controller the tile is still made and its button
    // still works, but no controller lists it.
    if (SpecialOfferController* controller = row->getComponent<SpecialOfferController>())
        controller->offers.emplace_back(tile);
    return parts.object;
}

// `name` is kept as a pointer and used both for the template and for the object it makes. Without
// a parent nothing is made, since makeTile needs the row for its width and its controller.
template <class Tile> void registerTile(const char* name, TileLook look) {
    engine::Templates::registerTemplate(name, [name, look](GameObject* parent) -> GameObject* {
        if (parent == nullptr) return nullptr;
        return makeTile<Tile>(parent, name, look);
    });
}

// How many tiles the row has room for, one at least: its height over a tile and the spacing.
int placesIn(GameObject* row) {
    // n tiles need n heights but only n - 1 spacings, so one spacing is added to the height before
    // dividing. With a spacing of 16, a row of 632 gives 648 / 216 = 3 places, and one of 400
    // gives 416 / 216, cut down to 1. Without a rect the height counts as one tile, without a
    // layout group the spacing is 0.
    auto* rect = row->getComponent<engine::RectTransform>();
    auto* group = row->getComponent<engine::VerticalLayoutGroup>();
    const float height = rect != nullptr ? rect->sizeDelta().y : kTileHeight;
    const float spacing = group != nullptr ? group->spacing : 0;
    return std::max(1, static_cast<int>((height + spacing) / (kTileHeight + spacing)));
}

// The screen's offer row, with its controller showing as many tiles as fit, at most
// `maxOffers`; a screen without one is reported and left alone.
template <class Screen>
GameObject* offerRow(const MenuRoot& root, engine::Handle<GameObject> Screen::*row, int maxOffers) {
    // `row` names the screen's field that holds its offer row. A missing canvas, a missing screen
    // and an empty handle all end in the same error and a null, on which `fill` skips that screen
    // and goes on with the next.
    Screen* screen = root.canvas != nullptr ? root.canvas->getComponentInChildren<Screen>(true) : nullptr;
    GameObject* object = screen != nullptr ? (screen->*row).get() : nullptr;
    if (object == nullptr) {
        TDebug::LogError("[OfferRows] A screen without its offer row: no offers there");
        return nullptr;
    }
    object->addComponent<SpecialOfferController>()->maxOffers = std::min(maxOffers, placesIn(object));
    return object;
}

// `kind` must be the name under which this same Tile type was registered: a name that belongs to
// another type still makes that tile, but gives null here. Callers that set something on the
// result check it first.
template <class Tile> Tile* add(GameObject* row, const char* kind) {
    GameObject* object = engine::instantiate(kind, row);
    return object != nullptr ? object->getComponent<Tile>() : nullptr;
}

} // namespace

// Each name here is the string `add` has to pass, spelled like its type.
void registerOfferTileTemplates() {
    registerTile<SpecialOfferAdCoins>("SpecialOfferAdCoins", {"", ButtonColour::Green, "offers/offer_video"});
    registerTile<SpecialOfferAdContinue>(
        "SpecialOfferAdContinue", {"special_offer_continue_ad", ButtonColour::Green, "icons/icon_video"});
    registerTile<SpecialOfferCoinsContinue>(
        "SpecialOfferCoinsContinue", {"special_offer_continue_coins", ButtonColour::Gold, "icons/icon_play"});
    registerTile<SpecialOfferCoinShop>("SpecialOfferCoinShop",
                                       {"special_offer_shop", ButtonColour::Blue, "icons/icon_shop"});
    registerTile<SpecialOfferCoinsUntilUnlock>("SpecialOfferCoinsUntilUnlock",
                                               {"", ButtonColour::Purple, "offers/offer_coins"});
    registerTile<SpecialOfferDoUnlock>(
        "SpecialOfferDoUnlock", {"special_offer_prize_machine", ButtonColour::Purple, "offers/offer_free"});
    registerTile<SpecialOfferDailyReward>(
        "SpecialOfferDailyReward", {"special_offer_daily_reward", ButtonColour::Gold, "offers/offer_free"});
    registerTile<SpecialOfferFacebook>("SpecialOfferFacebook",
                                       {"special_offer_facebook", ButtonColour::Blue, "icons/icon_friends"});
    registerTile<SpecialOfferFreeStuff>("SpecialOfferFreeStuff",
                                        {"", ButtonColour::Green, "offers/offer_potions"});
    registerTile<SpecialOfferGoToWilds>("SpecialOfferGoToWilds",
                                        {"special_offer_wilds", ButtonColour::Green, "icons/icon_map"});
    registerTile<SpecialOfferOpenURL>("SpecialOfferOpenURL",
                                      {"special_offer_other_game", ButtonColour::Purple, "icons/icon_star"});
    registerTile<SpecialOfferRateUs>("SpecialOfferRateUs", {"", ButtonColour::Gold, "icons/icon_star"});
}

void fill(const MenuRoot& root) {
    registerOfferTileTemplates();
    // Two is the upper limit; a row with room for a single tile shows one.
    if (GameObject* row = offerRow(root, &ContinuePanel::specials, 2)) {
        add<SpecialOfferAdContinue>(row, "SpecialOfferAdContinue");
        add<SpecialOfferCoinsContinue>(row, "SpecialOfferCoinsContinue");
    }
    // The game over screen has its own shop and play buttons: its offers are the other ways on.
    if (GameObject* row = offerRow(root, &GameOverPanel::specialOffers, 1)) {
        // The placement is set for this screen only. The same kind in the not-enough-coins row
        // below keeps the placement it was made with.
        if (auto* coins = add<SpecialOfferAdCoins>(row, "SpecialOfferAdCoins"))
            coins->adPlacement = AdPlacements::freeCoinsGameOver;
        add<SpecialOfferFreeStuff>(row, "SpecialOfferFreeStuff");
        add<SpecialOfferDailyReward>(row, "SpecialOfferDailyReward");
        add<SpecialOfferDoUnlock>(row, "SpecialOfferDoUnlock");
        add<SpecialOfferFacebook>(row, "SpecialOfferFacebook");
        add<SpecialOfferRateUs>(row, "SpecialOfferRateUs");
        if (auto* link = add<SpecialOfferOpenURL>(row, "SpecialOfferOpenURL"))
            link->urlKey = "tarvel game url";
        add<SpecialOfferCoinsUntilUnlock>(row, "SpecialOfferCoinsUntilUnlock");
    }
    // Fewer than three tiles, at the wider spacing, sit in the middle of the room left for three.
    if (GameObject* row = offerRow(root, &NotEnoughCoinsPanel::specials, 3)) {
        if (auto* group = row->getComponent<engine::VerticalLayoutGroup>())
            group->childAlignment = engine::TextAnchor::MiddleCenter;
        add<SpecialOfferAdCoins>(row, "SpecialOfferAdCoins");
        add<SpecialOfferCoinShop>(row, "SpecialOfferCoinShop");
        add<SpecialOfferGoToWilds>(row, "SpecialOfferGoToWilds");
        // Needs no null check: offerRow has just found this panel by the same search, or the block
        // would not have been entered. The component goes on the panel itself, not on the row.
        root.canvas->getComponentInChildren<NotEnoughCoinsPanel>(true)
            ->gameObject()
            ->addComponent<NotEnoughCoinsOffers>();
    }
}

} // namespace offerrows

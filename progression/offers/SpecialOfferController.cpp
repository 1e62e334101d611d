/*
 * Turns the tiles' answers into weighted entries of a loot table, keyed by tile name, and maps the
 * chosen names back to tiles. showSpecials starts from nothing each time: it clears the table and
 * the shown list, hides the tiles, then shows the winners through showOfferWithName, or turns to
 * showFallback when nothing entered. A tile's request to hide arrives as a message and leads back
 * to showSpecials after the delay.
 */
#include "progression/offers/SpecialOfferController.h"

#include "engine/core/GameObject.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/log/TDebug.h"
#include "foundation/loot/LootDropTableController.h"
#include "foundation/timing/AnimationHelper.h"

#include <typeinfo>

SpecialOfferController::SpecialOfferController() {
    handle("showSpecials", &SpecialOfferController::showSpecials);
    handle(SpecialOffer::offerShouldHideMessage, [this](const std::any& a) { offerShouldHideMessage(a); });
}

int SpecialOfferController::weightOf(SpecialOfferShowType answer) {
    switch (answer) {
    case SpecialOfferShowType::rarely:
        return 50;
    case SpecialOfferShowType::sometimes:
        return 200;
    case SpecialOfferShowType::often:
        return 500;
    case SpecialOfferShowType::always:
        return 10000;
    case SpecialOfferShowType::never:
    case SpecialOfferShowType::fallback:
        return 0;
    }
    return 0;
}

void SpecialOfferController::showSpecials() {
    const int32_t places = maxOffers;
    LootDropTableController& tables = LootDropTableController::instance();
    tables.clearLootTable(lootTableName);
    currentlyShownOffers.clear();

    bool anyEntered = false;
    for (const auto& handle : offers) {
        SpecialOffer* offer = handle.get();
        if (offer == nullptr) continue;
        offer->showOffer(false);
        // Tested before canShowOffer, so the tile sitting out is not even asked. If it was the
        // only willing one, nothing enters and the row turns to its fallback.
        if (dontShowSameOfferTwice && lastOfferShown && offer->offerName() == *lastOfferShown) continue;
        const int weight = weightOf(offer->canShowOffer());
        if (weight <= 0) continue;
        tables.addLootEntry(lootTableName, offer->offerName(), weight);
        anyEntered = true;
    }
    if (!anyEntered) {
        showFallback();
        return;
    }
    const std::vector<std::string>* names = tables.allLootInTable(lootTableName);
    if (names == nullptr) return;
    const std::vector<std::string> entered = *names;
    // Weights matter only when names outnumber places: with maxOffers 1, answers of sometimes and
    // often enter 200 and 500 for one drop, while a lone rarely tile is shown without any drop.
    if (static_cast<int32_t>(entered.size()) > places) {
        for (int32_t i = 0; i < places; ++i)
            showOfferWithName(tables.dropLoot(lootTableName));
    } else {
        for (const std::string& name : entered)
            showOfferWithName(name);
    }
}

void SpecialOfferController::showFallback() {
    for (const auto& handle : offers)
        if (SpecialOffer* offer = handle.get();
            offer && offer->canShowOffer() == SpecialOfferShowType::fallback) {
            // The first fallback tile in list order wins. It is not recorded in lastOfferShown, so
            // being shown here does not make it sit out later.
            offer->showOffer(true);
            return;
        }
}

void SpecialOfferController::showOfferWithName(std::string_view name) {
    TDebug::Log("[SpecialOfferController] Try to show offer: " + std::string(name));
    const std::string wanted = asciiLowercase(name);
    SpecialOffer* found = nullptr;
    for (const auto& handle : offers)
        if (SpecialOffer* offer = handle.get(); offer && asciiLowercase(offer->offerName()) == wanted) {
            found = offer;
            break;
        }
    if (found == nullptr) return;
    // typeid compares runtime classes, so this also refuses the same tile dropped twice. A refused
    // name is not drawn again, and the row may show fewer than maxOffers.
    if (dontShowMultipleOffersOfSameClass)
        for (const auto& shown : currentlyShownOffers)
            if (SpecialOffer* other = shown.get(); other && typeid(*other) == typeid(*found)) return;
    found->showOffer(true);
    lastOfferShown = found->offerName();
    currentlyShownOffers.emplace_back(found);
}

void SpecialOfferController::offerShouldHideMessage(const std::any& argument) {
    SpecialOffer* const* offer = std::any_cast<SpecialOffer*>(&argument);
    if (offer != nullptr && *offer != nullptr) offerShouldHide(*offer);
}

void SpecialOfferController::offerShouldHide(SpecialOffer* offer) {
    if (offer == nullptr) return;
    offer->showOffer(false);
    lastOfferShown = offer->offerName();
    // The row may be destroyed during the delay; the handle then yields null and the redraw is
    // skipped.
    engine::Handle<SpecialOfferController> self(this);
    AnimationHelper::playAfterDelay(this, redrawDelay, [self] {
        if (SpecialOfferController* row = self.get()) row->showSpecials();
    });
}

void SpecialOfferController::forceShow(SpecialOffer* offer) {
    for (const auto& handle : offers)
        if (SpecialOffer* other = handle.get()) other->showOffer(false);
    if (offer != nullptr) offer->showOffer(true);
}

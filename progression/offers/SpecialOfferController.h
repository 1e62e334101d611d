#pragma once
// The offer row of a screen: each time the screen arrives ("showSpecials") it asks every tile in
// `offers` how eagerly it wants to show, draws up to `maxOffers` of them by weight and hides the
// rest. A tile that asks to go away ("offerShouldHide") is hidden and the row draws again
// 0.75 seconds later, without it.
//
// Weights: rarely 50, sometimes 200, often 500, always 10000; never and fallback take no part,
// and a fallback tile shows only when no tile took part. With the defaults, the tile shown last
// (on any screen) sits out the next draw, and no two tiles of one kind show together.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progression/offers/SpecialOffer.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SpecialOfferController : public engine::Component {
public:
    static constexpr const char* lootTableName = "tempOfferLootTable";
    static constexpr float redrawDelay = 0.75f;

    int32_t maxOffers = 1;
    std::vector<engine::Handle<SpecialOffer>> offers;
    bool dontShowSameOfferTwice = true;
    bool dontShowMultipleOffersOfSameClass = true;
    std::vector<engine::Handle<SpecialOffer>> currentlyShownOffers;
    // Shared by every row: the tile most recently shown by a draw or hidden by request.
    static inline std::optional<std::string> lastOfferShown;

    SpecialOfferController();

    void showSpecials();
    void showFallback();
    void showOfferWithName(std::string_view name);
    void offerShouldHide(SpecialOffer* offer);
    void forceShow(SpecialOffer* offer);

    // The draw weight of an answer; 0 for never and fallback.
    static int weightOf(SpecialOfferShowType answer);

private:
    void offerShouldHideMessage(const std::any& argument);
};

#pragma once
// The offer tiles about coins: continue the failed run for coins, open the shop, how many coins
// are still missing for the prize machine, and the prize machine once they are there.

#include "engine/core/Handle.h"
#include "progression/offers/SpecialOffer.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

class SpecialOfferCoinsContinue : public SpecialOffer {
public:
    engine::Handle<engine::Button> offerButton;
    engine::Handle<engine::Text> coinAmountText;
    // "coins required for continue", read each time the tile shows.
    int32_t coinsRequired = 0;

    SpecialOfferShowType canShowOffer() override { return SpecialOfferShowType::always; }
    void offerWasShown() override;
    void offerWasPressed() override;
    std::string_view kindName() const override { return "SpecialOfferCoinsContinue"; }
};

class SpecialOfferCoinShop : public SpecialOffer {
public:
    std::string returnToUI = "QuestPanel";

    SpecialOfferShowType canShowOffer() override { return SpecialOfferShowType::always; }
    void offerWasPressed() override;
    std::string_view kindName() const override { return "SpecialOfferCoinShop"; }
};

// Shown when nothing else can be: the coins still missing for the prize machine.
class SpecialOfferCoinsUntilUnlock : public SpecialOffer {
public:
    engine::Handle<engine::Text> text;

    SpecialOfferShowType canShowOffer() override { return SpecialOfferShowType::fallback; }
    void offerWasShown() override;
    std::string_view kindName() const override { return "SpecialOfferCoinsUntilUnlock"; }
};

class SpecialOfferDoUnlock : public SpecialOffer {
public:
    SpecialOfferShowType canShowOffer() override;
    void offerWasPressed() override;
    std::string_view kindName() const override { return "SpecialOfferDoUnlock"; }
};

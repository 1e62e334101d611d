#pragma once
// The offer tiles that lead to other parts of the game: the daily reward, the wilds, Facebook,
// another of the maker's games, rating the game, and a stand-in tile.

#include "engine/core/Handle.h"
#include "progression/offers/SpecialOffer.h"

#include <string>

namespace engine {
class Text;
}

class SpecialOfferDailyReward : public SpecialOffer {
public:
    SpecialOfferShowType canShowOffer() override;
    void offerWasPressed() override;
    std::string_view kindName() const override { return "SpecialOfferDailyReward"; }
};

// With fewer than two camps unlocked it starts the wilds from level 1 at once; otherwise it
// opens the level list.
class SpecialOfferGoToWilds : public SpecialOffer {
public:
    SpecialOfferShowType canShowOffer() override { return SpecialOfferShowType::always; }
    void offerWasPressed() override;
    std::string_view kindName() const override { return "SpecialOfferGoToWilds"; }
};

class SpecialOfferFacebook : public SpecialOffer {
public:
    SpecialOfferShowType canShowOffer() override;
    void offerWasPressed() override;
    std::string_view kindName() const override { return "SpecialOfferFacebook"; }
};

// A banner for another of the maker's games; never again once its link was opened.
class SpecialOfferOpenURL : public SpecialOffer {
public:
    // A tuning key whose value is the address; its first word names the game in analytics.
    std::string urlKey;

    SpecialOfferShowType canShowOffer() override;
    void offerWasShown() override;
    void offerWasPressed() override;
    std::string_view kindName() const override { return "SpecialOfferOpenURL"; }
    std::string openedKey() const { return "opened" + urlKey; }
    std::string gameName() const;
};

class SpecialOfferRateUs : public SpecialOffer {
public:
    engine::Handle<engine::Text> text;

    SpecialOfferShowType canShowOffer() override;
    void offerWasShown() override;
    void offerWasPressed() override;
    std::string_view kindName() const override { return "SpecialOfferRateUs"; }
};

class SpecialOfferStub : public SpecialOffer {
public:
    bool alwaysShow = true;

    SpecialOfferShowType canShowOffer() override {
        return alwaysShow ? SpecialOfferShowType::always : SpecialOfferShowType::never;
    }
    std::string_view kindName() const override { return "SpecialOfferStub"; }
};

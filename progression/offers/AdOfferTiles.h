#pragma once
// The offer tiles that play a rewarded video: coins for a video, a continue of the failed run for
// a video, and free potions for a video.

#include "engine/core/Handle.h"
#include "progression/ads/AdFront.h"
#include "progression/offers/SpecialOffer.h"

#include <string>

namespace engine {
class Text;
}

// Offered while a video is available; pays kCoinsForAdWatchKey through the coin award panel.
class SpecialOfferAdCoins : public SpecialOffer {
public:
    SpecialOfferShowType showFrequencyWhenAvailable = SpecialOfferShowType::often;
    engine::Handle<engine::Text> text;
    // The not-enough-coins popup sets it from its context.
    std::string adPlacement;

    SpecialOfferShowType canShowOffer() override;
    void offerWasShown() override;
    void offerWasPressed() override;
    std::string_view kindName() const override { return "SpecialOfferAdCoins"; }
};

// Always offered on the continue screen; a watched video continues the run, a failed one brings
// the continue screen back.
class SpecialOfferAdContinue : public SpecialOffer {
public:
    SpecialOfferShowType canShowOffer() override { return SpecialOfferShowType::always; }
    void offerWasShown() override;
    void offerWasPressed() override;
    std::string_view kindName() const override { return "SpecialOfferAdContinue"; }
};

// Sometimes offered while a video is available; a watched video grants the catalogue item named
// by "free stuff item" (potions), each announced by its award panel.
class SpecialOfferFreeStuff : public SpecialOffer {
public:
    static constexpr const char* defaultRewardItem = "snorvy_free_stuff";

    std::string adPlacement = AdPlacements::freeStuff;
    engine::Handle<engine::Text> text;

    SpecialOfferShowType canShowOffer() override;
    void offerWasShown() override;
    void offerWasPressed() override;
    virtual void awardItems();
    std::string_view kindName() const override { return "SpecialOfferFreeStuff"; }
    // What a watched video grants, also when its tile has gone meanwhile.
    static void grantFreeStuff();
};

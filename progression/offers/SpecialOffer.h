#pragma once
// One offer tile: a small button on a screen's offer row that suggests something to do next.
// Each time its screen arrives the row's SpecialOfferController asks every tile how eagerly it
// wants to show (canShowOffer), shows the ones it draws (showOffer, then offerWasShown) and hides
// the rest. A press acts through offerWasPressed, once: further presses do nothing until the tile
// is shown again or its action has ended without leaving the screen.
//
// A tile that should go away sends "offerShouldHide" up its object's hierarchy, with itself as
// the argument; the row redraws a little later, and the not-enough-coins popup closes.

#include "engine/core/Component.h"
#include "progression/offers/SpecialOfferShowType.h"

#include <string>
#include <string_view>

class SpecialOffer : public engine::Component {
public:
    static constexpr const char* offerShouldHideMessage = "offerShouldHide";

    virtual SpecialOfferShowType canShowOffer() { return SpecialOfferShowType::never; }
    virtual void showOffer(bool doShow);
    virtual void offerWasShown() {}
    virtual void offerWasPressed() {}
    // The class name, for log lines.
    virtual std::string_view kindName() const = 0;

    // The tile's button.
    void press();
    bool pressIsHandled() const { return pressed_; }
    const std::string& offerName() const;

protected:
    void hideSelf();
    // The action ended and the tile stayed: the next press acts again.
    void rearm() { pressed_ = false; }
    // The UI group of the screen showing this tile, for the screens it opens to return to.
    static std::string returnUI();
    // The placement of an ad tile is one of the ad front's, or the error says it is not.
    void checkPlacement(std::string_view placement) const;

private:
    bool pressed_ = false;
};

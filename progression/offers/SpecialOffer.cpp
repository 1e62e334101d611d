#include "progression/offers/SpecialOffer.h"

#include "engine/core/GameObject.h"
#include "foundation/log/TDebug.h"
#include "progression/ads/AdFront.h"
#include "ui/menu/MenuController.h"

void SpecialOffer::showOffer(bool doShow) {
    gameObject()->setActive(doShow);
    if (!doShow) return;
    pressed_ = false;
    offerWasShown();
}

void SpecialOffer::press() {
    // A second tap while the first one's action runs would pay, or continue, twice.
    if (pressed_) return;
    pressed_ = true;
    offerWasPressed();
}

const std::string& SpecialOffer::offerName() const {
    return gameObject()->name();
}

void SpecialOffer::hideSelf() {
    gameObject()->sendMessageUpwards(offerShouldHideMessage, this);
}

std::string SpecialOffer::returnUI() {
    // The screen that opened the next one, not always the game over screen.
    std::string current = MenuController::currentUI();
    return current.empty() ? std::string("GameOverPanel") : current;
}

void SpecialOffer::checkPlacement(std::string_view placement) const {
    if (AdFront::isDefinedPlacement(placement)) return;
    TDebug::LogError("[" + std::string(kindName()) + "] " + offerName() + ": the ad placement '" +
                     std::string(placement) +
                     "' is not one of the ad front's placements; it may be misspelt, or it must be defined");
}

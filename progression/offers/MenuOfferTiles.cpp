/*
 * Decides when the menu tiles appear and sends a press on to the matching screen, session or link.
 * Conditions come from tuning keys, elapsed game time, stored player flags and the OfferHooks
 * callbacks, which connect the tiles to features such as daily rewards and Facebook. Tiles that
 * open a panel with a way back read their return screen first, then hide, then make the call.
 */
#include "progression/offers/MenuOfferTiles.h"

#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/config/ProgressionTuningKeys.h"
#include "progression/offers/OfferHooks.h"
#include "progression/offers/OfferLabel.h"
#include "progression/rateme/RateMeController.h"
#include "progression/rateme/RateMePanel.h"
#include "progression/screens/LevelSelectPanel.h"
#include "state/clock/TimeController.h"
#include "state/store/GameStateController.h"
#include "ui/config/UiTuningKeys.h"
#include "ui/menu/MenuController.h"

namespace {

// Without a clock no time has passed, so tiles waiting for a positive number of minutes stay
// hidden.
float elapsedGameMinutes() {
    const TimeController* clock = TimeController::instance();
    return clock != nullptr ? clock->elapsedGameMinutes() : 0.0f;
}

OfferHooks& hooks() {
    return OfferHooks::current();
}

} // namespace

SpecialOfferShowType SpecialOfferDailyReward::canShowOffer() {
    // The false passed to callOr is the fallback answer, which keeps the tile hidden.
    return hooks().hasDailyRewardToCollect.callOr(false) ? SpecialOfferShowType::always
                                                         : SpecialOfferShowType::never;
}

void SpecialOfferDailyReward::offerWasPressed() {
    const std::string back = returnUI();
    hideSelf();
    MenuController::callUIWithReturn("DailyRewardPanel", {}, back);
}

void SpecialOfferGoToWilds::offerWasPressed() {
    // With fewer than two camps there is nothing to choose from, so level 1 starts directly. The
    // session is started before the menu switches to the game view.
    if (LevelSelectPanel::LevelUnlockCount() < 2) {
        if (PlaytimeOverseer* overseer = PlaytimeOverseer::instance())
            overseer->startNewSession(overseer->generateWildsQuest(1), true);
        MenuController::switchMainGroup("GameView");
        MenuController::clearToMain();
        return;
    }
    // The tile can also be pressed from the not-enough-coins popup, which would otherwise stay
    // open alongside the level list.
    if (MenuController* menu = MenuController::instance()) menu->hidePanel("NotEnoughCoinsPanel");
    MenuController::callUIWithReturn("LevelSelectPanel", {}, "QuestPanel");
}

SpecialOfferShowType SpecialOfferFacebook::canShowOffer() {
    if (!EnvironmentController::boolForKey(kEnableFacebookLoginKey)) return SpecialOfferShowType::never;
    // Logging in does not remove the tile, it only lowers how often it is offered. The tuning key
    // above switches it off altogether.
    return hooks().isFacebookLoggedIn.callOr(false) ? SpecialOfferShowType::rarely
                                                    : SpecialOfferShowType::sometimes;
}

void SpecialOfferFacebook::offerWasPressed() {
    const std::string back = returnUI();
    hideSelf();
    if (hooks().showFacebookUI) hooks().showFacebookUI(back);
}

std::string SpecialOfferOpenURL::gameName() const {
    // A key of "foo url" gives "foo". Without a space, find returns npos and the whole key is the
    // name.
    return urlKey.substr(0, urlKey.find(' '));
}

SpecialOfferShowType SpecialOfferOpenURL::canShowOffer() {
    // The stored flag is checked first and overrides the play time condition. It is kept per
    // urlKey, so opening one game's link does not silence a banner for another.
    if (GameStateController::playerBoolForKey(openedKey(), false)) return SpecialOfferShowType::never;
    return elapsedGameMinutes() >=
                   EnvironmentController::floatForKey("minutes of game time before tarvel upsell")
               ? SpecialOfferShowType::sometimes
               : SpecialOfferShowType::never;
}

void SpecialOfferOpenURL::offerWasShown() {
    if (auto& log = hooks().logEventOtherGameBannerShown) log(gameName());
}

void SpecialOfferOpenURL::offerWasPressed() {
    hideSelf();
    const std::string address = EnvironmentController::stringForKey(urlKey, "");
    TDebug::Log("[SpecialOfferOpenURL] Open URL: " + address);
    // This flag is what canShowOffer reads. It is set before the address is passed on, and does
    // not depend on the result of the hook.
    GameStateController::setPlayerBoolForKey(openedKey(), true);
    if (auto& log = hooks().logEventTarvelGameClicked) log(gameName(), "banner");
    if (hooks().openURL) hooks().openURL(address);
}

SpecialOfferShowType SpecialOfferRateUs::canShowOffer() {
    // Both conditions must hold: enough game time, and the rate-me logic agreeing that its panel
    // may be shown.
    if (elapsedGameMinutes() < EnvironmentController::floatForKey("minutes of game time before rate us"))
        return SpecialOfferShowType::never;
    return hooks().rateMeCanShowRatePanel.callOr(false) ? SpecialOfferShowType::sometimes
                                                        : SpecialOfferShowType::never;
}

void SpecialOfferRateUs::offerWasShown() {
    const int amount = EnvironmentController::intForKey(kCoinsForRateUsKey);
    // The label names a coin amount only when one is configured and the app store's own review
    // request is not available; otherwise the plain review text is used.
    if (amount <= 0 || hooks().canRequestAppStoreReview.callOr(false))
        offerlabel::set(text, "menu_review");
    else
        offerlabel::set(text, "special_offer_rate_us", std::to_string(amount));
    // The tile is the question: the next one waits 36 hours.
    if (RateMeController* rateMe = RateMeController::instanceIfPresent()) rateMe->promptWasShown();
}

// The question itself, with its way to say no, is the rate-me panel.
void SpecialOfferRateUs::offerWasPressed() {
    // A press only opens the panel; no coins are granted here.
    const std::string back = returnUI();
    hideSelf();
    MenuController::callUIWithReturn(RateMePanel::panelName, {}, back);
}

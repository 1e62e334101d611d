/*
 * Turns each game happening into a named event with its parameters. The methods share one pattern:
 * leave if analytics is not ready, clear the shared dictionary, fill in this event's values, and
 * pass it to logEvent. The clearing has to come first, since the dictionary still holds the
 * previous event's entries and would send them along. Ad events also carry two counts: offers
 * since the last accepted one, kept in adOfferedCount, and the ads accepted this session, kept by
 * SegmentController.
 */
#include "services/analytics/AnalyticsController.h"

#include "state/segments/SegmentController.h"

namespace {

// Uses instanceIfPresent and reports 0 when there is no segment controller, so an ad event can be
// sent without one.
int32_t adsAcceptedThisSession() {
    const SegmentController* segments = SegmentController::instanceIfPresent();
    return segments != nullptr ? int32_t{segments->adsAcceptedThisSession} : 0;
}

} // namespace

void AnalyticsController::logEventAdOffered(std::string_view placementName) {
    if (!ready()) return;
    // Raised before it is copied into the event, so an offer counts itself: the third offer in a
    // row sends 3.
    adOfferedCount += 1;
    initialiseAnalyticsDict();
    analyticsDictCache["PlacementName"] = std::string(placementName);
    analyticsDictCache["AdOfferedCount"] = adOfferedCount;
    logEvent(Event::AD_OFFERED, analyticsDictCache);
}

void AnalyticsController::logEventAdOfferAccepted(std::string_view placementName) {
    if (!ready()) return;
    // Recorded before the dictionary is filled, so the session count read below already reflects
    // whatever this call changes.
    SegmentController::playerDidAcceptAd();
    initialiseAnalyticsDict();
    analyticsDictCache["PlacementName"] = std::string(placementName);
    analyticsDictCache["AdAcceptedSessionCount"] = adsAcceptedThisSession();
    analyticsDictCache["AdOfferedCount"] = adOfferedCount;
    logEvent(Event::AD_OFFER_ACCEPTED, analyticsDictCache);
    // Reset only after sending, because the event reports how many offers it took. Three offers
    // and an acceptance send 1, 2, 3 and then 3; the next offer sends 1 again.
    adOfferedCount = 0;
}

// Leaves both counters alone: the session count sent here is the one left by the latest
// acceptance.
void AnalyticsController::logEventAdStarted(std::string_view placementName) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["PlacementName"] = std::string(placementName);
    analyticsDictCache["AdAcceptedSessionCount"] = adsAcceptedThisSession();
    logEvent(Event::AD_STARTED, analyticsDictCache);
}

void AnalyticsController::logEventAdWatched(std::string_view placementName) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["PlacementName"] = std::string(placementName);
    analyticsDictCache["AdAcceptedSessionCount"] = adsAcceptedThisSession();
    logEvent(Event::AD_WATCHED, analyticsDictCache);
}

// The reason is copied into the dictionary as text, so the caller's view need not outlive the
// call.
void AnalyticsController::logEventAdFailed(std::string_view placementName, std::string_view reason) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["PlacementName"] = std::string(placementName);
    analyticsDictCache["AdAcceptedSessionCount"] = adsAcceptedThisSession();
    analyticsDictCache["Reason"] = std::string(reason);
    logEvent(Event::AD_FAILED, analyticsDictCache);
}

void AnalyticsController::logEventPostAdAction(std::string_view placementName) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["PlacementName"] = std::string(placementName);
    analyticsDictCache["AdAcceptedSessionCount"] = adsAcceptedThisSession();
    logEvent(Event::POST_AD_ACTION, analyticsDictCache);
}

// Sends an empty dictionary; the clearing still matters, or the parameters of the event before
// would go out under this name.
void AnalyticsController::logEventStoreOpened() {
    if (!ready()) return;
    initialiseAnalyticsDict();
    logEvent(Event::STORE_OPENED, analyticsDictCache);
}

void AnalyticsController::logEventSocialShare() {
    if (!ready()) return;
    initialiseAnalyticsDict();
    // Both helpers write straight into the shared dictionary, so they must stand between the
    // clearing and the send.
    addGameTime();
    addGameProgression();
    logEvent(Event::SOCIAL_SHARE, analyticsDictCache);
}

void AnalyticsController::logEventOtherGamesOpened() {
    if (!ready()) return;
    initialiseAnalyticsDict();
    addGameProgression();
    addGameTime();
    logEvent(Event::OTHER_GAMES_OPENED, analyticsDictCache);
}

// The game's name and the place of the click travel with play time and games started, all read at
// the moment of the click.
void AnalyticsController::logEventTarvelGameClicked(std::string_view gameName, std::string_view location) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    addGameTime();
    addGameProgression();
    analyticsDictCache["GameName"] = std::string(gameName);
    analyticsDictCache["Location"] = std::string(location);
    logEvent(Event::TARVEL_GAME_CLICKED, analyticsDictCache);
}

void AnalyticsController::logEventOtherGameBannerShown(std::string_view gameName) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["GameName"] = std::string(gameName);
    // Adds to the entry already written above; neither helper clears the dictionary, so GameName
    // survives.
    addGameProgression();
    addGameTime();
    logEvent(Event::GAME_BANNER_SHOWN, analyticsDictCache);
}

void AnalyticsController::logEventFacebookLoginView() {
    if (!ready()) return;
    initialiseAnalyticsDict();
    logEvent(Event::FACEBOOK_LOGIN_VIEW, analyticsDictCache);
}

void AnalyticsController::logEventFacebookLoginSuccess() {
    if (!ready()) return;
    initialiseAnalyticsDict();
    logEvent(Event::FACEBOOK_LOGIN_SUCCESS, analyticsDictCache);
}

// The reward ID is forwarded unchecked; an empty one is sent as an empty text.
void AnalyticsController::logEventFacebookRewardCollected(std::string_view rewardID) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["RewardID"] = std::string(rewardID);
    logEvent(Event::FACEBOOK_REWARD_COLLECTED, analyticsDictCache);
}

void AnalyticsController::logEventNotificationPermissionView() {
    if (!ready()) return;
    initialiseAnalyticsDict();
    logEvent(Event::NOTIFICATION_PERMISSION_VIEW, analyticsDictCache);
}

// The answer is passed on as the caller words it, with no fixed set of values enforced here.
void AnalyticsController::logEventNotificationPermissionResponse(std::string_view response) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["Response"] = std::string(response);
    logEvent(Event::NOTIFICATION_PERMISSION_RESPONSE, analyticsDictCache);
}

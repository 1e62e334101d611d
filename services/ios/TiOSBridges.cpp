/*
 * Passes the game's iOS requests to one exchangeable native bridge and takes in its answers. Plain
 * queries return their result directly, while score loading and the share sheet answer later
 * through a message to a listener name given with the request. The listener components bind those
 * messages to methods in their constructors, then forward them to stored callbacks, or to
 * analytics and the notification bus. startLeaderboards has to run before scores are requested,
 * because the answer is addressed to the object it makes.
 */
#include "services/ios/TiOSBridges.h"

#include "engine/core/GameObject.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "platform/ios/IosNativeBridge.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "services/bus/ServiceMessages.h"

namespace {

// Returns a reference to the holder itself, so that useNativeBridge and native can replace the
// bridge in it.
std::shared_ptr<platform::IosNativeBridge>& chosenBridge() {
    static std::shared_ptr<platform::IosNativeBridge> bridge;
    return bridge;
}

std::string trueFalse(bool value) {
    return value ? "true" : "false";
}

// Hands the answer back unchanged, so a query can log and return in one expression.
bool logged(const char* call, bool answer) {
    TDebug::LogBlue(std::string("[TiOSUtilities] ") + call + ": " + trueFalse(answer));
    return answer;
}

} // namespace

// Passing null drops the current bridge, and the next native() call then makes a DesktopIosBridge.
void TiOSBridge::useNativeBridge(std::shared_ptr<platform::IosNativeBridge> bridge) {
    chosenBridge() = std::move(bridge);
}

platform::IosNativeBridge& TiOSBridge::native() {
    if (!chosenBridge()) chosenBridge() = std::make_shared<platform::DesktopIosBridge>();
    return *chosenBridge();
}

bool TiOSUtilities::isIosMusicPlaying() {
    return logged("isIosMusicPlaying", TiOSBridge::native().isIosMusicPlaying());
}

bool TiOSUtilities::tryRequestAppStoreReview() {
    return logged("tryRequestAppStoreReview", TiOSBridge::native().tryRequestAppStoreReview());
}

bool TiOSUtilities::canRequestAppStoreReview() {
    return logged("canRequestAppStoreReview", TiOSBridge::native().canRequestAppStoreReview());
}

bool TiOSUtilities::canOpenDodgyURL() {
    return logged("canOpenDodgyURL", TiOSBridge::native().canOpenDodgyURL());
}

void TiOSLocalNotifications::resetLocalNotificationBadge() {
    TDebug::Log("[TiOSLocalNotifications] resetLocalNotificationBadge.");
    TiOSBridge::native().resetLocalNotificationBadge();
}

TiOSLeaderboards::TiOSLeaderboards() {
    // The strings are the message names to which the handlers answer, so renaming a method must
    // leave them as they are.
    handle("scoresDidLoad", &TiOSLeaderboards::scoresDidLoad);
    handle("scoresFailedToLoad", &TiOSLeaderboards::scoresFailedToLoad);
}

bool TiOSLeaderboards::listenerExists() {
    engine::GameObject* listener = engine::GameObject::find(listenerName);
    // The name alone is not enough: an object called listenerName without this component cannot
    // take the answers and counts as no listener.
    return listener != nullptr && listener->getComponent<TiOSLeaderboards>() != nullptr;
}

void TiOSLeaderboards::startLeaderboards() {
    if (listenerExists()) return;
    TDebug::Log("[TiOSLeaderboards] startLeaderboards");
    auto* listener = engine::GameObject::create(listenerName);
    // Scores may arrive after a scene change, so the listener has to outlive the scene that asked
    // for them.
    listener->setDontDestroyOnLoad(true);
    listener->addComponent<TiOSLeaderboards>();
}

void TiOSLeaderboards::reportScoreWithContext(int64_t score, uint64_t context, std::string_view boardID) {
    TDebug::Log("[TiOSLeaderboards] reportScoreWithContext -  score: " + std::to_string(score) +
                ", context: " + std::to_string(context) + ", boardID: " + std::string(boardID));
    TiOSBridge::native().reportScoreWithContext(score, context, boardID);
}

void TiOSLeaderboards::loadScoresForFriendsOnBoard(std::string_view boardID, int count, ScoresLoaded success,
                                                   ScoresFailed fail) {
    // Stored before the native call, so they are in place however soon it answers. There is one
    // pair for the whole class: a new request replaces the callbacks of one still waiting.
    loadScoresSuccess = std::move(success);
    loadScoresFail = std::move(fail);
    TiOSBridge::native().loadScoresForFriendsOnBoard(boardID, count, listenerName);
}

void TiOSLeaderboards::scoresDidLoad(const std::string& rawContent) {
    TDebug::Log("[TiOSLeaderboards] scoresDidLoad -  rawContent: " + rawContent);
    std::vector<nlohmann::json> scores;
    // The false turns exceptions off, so malformed text gives a discarded value. That, or JSON
    // that is not an array, leaves the list empty and still counts as success: "[{},{}]" gives two
    // entries, "{}" gives none.
    nlohmann::json decoded = nlohmann::json::parse(rawContent, nullptr, false);
    if (!decoded.is_discarded() && decoded.is_array())
        for (const nlohmann::json& entry : decoded)
            scores.push_back(entry);
    // Runs a copy, because the callback may start another load, which would replace the stored
    // function while it is running. An empty callback is skipped.
    if (ScoresLoaded done = loadScoresSuccess) done(scores);
}

void TiOSLeaderboards::scoresFailedToLoad(const std::string& error) {
    TDebug::Log("[TiOSLeaderboards] scoresFailedToLoad - error: " + error);
    // Copied for the same reason as in scoresDidLoad: a retry from inside the callback replaces
    // loadScoresFail.
    if (ScoresFailed failed = loadScoresFail) failed(error);
}

TiOSLocalNativeShare::TiOSLocalNativeShare() {
    handle("shareDidComplete", &TiOSLocalNativeShare::shareDidComplete);
}

void TiOSLocalNativeShare::startNativeShare() {
    if (engine::GameObject::find(listenerName) == nullptr)
        TDebug::Log("[TiOSLocalNativeShare] startNativeShare");
}

void TiOSLocalNativeShare::showNativeShare(std::string_view message, std::string_view url,
                                           std::string_view filename) {
    startNativeShare();
    TDebug::Log("[TiOSLocalNativeShare] showNativeShare " + std::string(message) + " " + std::string(url) +
                " " + std::string(filename));
    TiOSBridge::native().showNativeShare(message, url, filename, listenerName);
}

// boolValue only reaches the log; neither the analytics event nor the notification depends on it.
void TiOSLocalNativeShare::shareDidComplete(const std::string& boolValue) {
    if (auto* analytics = SnorvyQuestAnalyticsController::instance()) analytics->logEventSocialShare();
    TDebug::Log("[TiOSLocalNativeShare] NativeShareDidComplete " + boolValue);
    NotificationServer::instance().postNotification(kNativeShareDidComplete);
}

// Callers must expect null. The static recording calls below go straight to the bridge and need no
// component.
TiOSReplayKit* TiOSReplayKit::startReplayKit() {
    TDebug::Log("[TiOSReplayKit] startReplayKit");
    return nullptr;
}

bool TiOSReplayKit::isReplayKitAvailable() {
    return TiOSBridge::native().isReplayKitAvailable();
}

bool TiOSReplayKit::isReplayKitCurrentlyRecording() {
    return TiOSBridge::native().isReplayKitCurrentlyRecording();
}

void TiOSReplayKit::startReplayKitRecording(bool useMic) {
    TiOSBridge::native().startReplayKitRecording(useMic);
}

void TiOSReplayKit::stopReplayKitRecording() {
    TiOSBridge::native().stopReplayKitRecording();
}

ReportOtherDoraruRivadPanelOpened::ReportOtherDoraruRivadPanelOpened() {
    handle("panelDidMoveIn", &ReportOtherDoraruRivadPanelOpened::panelDidMoveIn);
}

void ReportOtherDoraruRivadPanelOpened::panelDidMoveIn() {
    // Repeated arrivals each log an event; without an analytics controller the arrival goes
    // unreported.
    if (auto* analytics = SnorvyQuestAnalyticsController::instance()) analytics->logEventOtherGamesOpened();
}

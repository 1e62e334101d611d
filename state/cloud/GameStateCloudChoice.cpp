// The choice between the player state on this device and a differing copy in the cloud.

#include "foundation/bus/NotificationServer.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/log/TDebug.h"
#include "foundation/timetext/LocalizedTextHook.h"
#include "state/clock/TimeController.h"
#include "state/cloud/CloudSaveChoice.h"
#include "state/cloud/PlatformSpecificCloudSave.h"
#include "state/containers/GameStateList.h"
#include "state/store/GameStateController.h"
#include "state/tutorial/TutorialProgress.h"

#include "engine/core/Handle.h"

namespace {

std::string flagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

// Weighs a cloud report against the local state and ends early when there is nothing to ask:
// during a switch, without a local store, without a cloud save, or when the ids match. Otherwise
// it keeps the parsed copy in cloudState and either opens the panel or leaves the request pending.
void GameStateController::cloudDidUpdate() {
    TDebug::LogYellow("[GameStateController] cloudDidUpdate");
    if (cloudSwitchInProgress || !stateHolder) return;
    PlatformSpecificCloudSave& cloud = PlatformSpecificCloudSave::instance();
    const std::vector<std::string> keys = cloud.cloudKeys();
    if (std::find(keys.begin(), keys.end(), "gamestate") == keys.end()) {
        TDebug::LogYellow("[GameStateController] There is no cloud save");
        return;
    }
    const std::optional<std::string> raw = cloud.stringForKey("gamestate");
    std::optional<std::string> id;
    if (std::find(keys.begin(), keys.end(), "gameid") == keys.end())
        TDebug::LogError("[GameStateController] I HAVE A CLOUD SAVE BUT NO ID?!?! HOW DID THIS HAPPEN");
    else
        id = cloud.stringForKey("gameid");

    // A cloud save without an id does not count as a match and goes on to the choice, as does a
    // local store without "cgid": an absent value differs from a present one.
    if (id && stateHolder->valueForKey("cgid") == id) {
        TDebug::LogYellow("[GameStateController] Cloud and local match, we are done here");
        return;
    }
    TDebug::LogYellow(
        "[GameStateController] Cloud mismatch! Need to present user choice panel. canShowCloudSaveChoice: " +
        flagText(canShowCloudSaveChoice));

    std::unique_ptr<PersistentStorage> parsed = PersistentStorage::storageFromString(raw.value_or(""));
    // A readable save always holds its id at least; an empty result is a text that failed.
    if (parsed->count() == 0) {
        TDebug::LogWarning("[GameStateController] The cloud save does not read; keeping the local save.");
        return;
    }
    // Replaced only after the text has parsed, so an unreadable report leaves an earlier copy in
    // place for a panel that is already open.
    cloudState = std::move(parsed);
    if (cloudChoiceIsOpen) return; // the player is being asked already; the answer takes the newest copy
    cloudSaveChoiceNeedsToBeShown = true;
    if (canShowCloudSaveChoice) showCloudSaveChoicePanel();
}

// Opens the panel when a request is pending, showing is allowed and a copy is held. While
// canShowCloudSaveChoice is false the request stays pending, so a later call can still show it.
void GameStateController::showCloudSaveChoicePanel() {
    TDebug::LogYellow("[GameStateController] showCloudSaveChoicePanel - cloudSaveChoiceNeedsToBeShown: " +
                      flagText(cloudSaveChoiceNeedsToBeShown) +
                      ", canShowCloudSaveChoice: " + flagText(canShowCloudSaveChoice));
    if (!cloudSaveChoiceNeedsToBeShown || !canShowCloudSaveChoice || !cloudState) return;
    // The pending request turns into an open panel before ask() runs, so an answer given during
    // that call already passes the cloudChoiceIsOpen test.
    cloudSaveChoiceNeedsToBeShown = false;
    cloudChoiceIsOpen = true;

    CloudSaveChoiceOffer offer;
    // Nothing in the game sets "sfg": a store that holds the session's record has been played.
    offer.localHasProgress = MathfExtensions::parseBool(stateHolder->stringForKey("sfg", ""), false) ||
                             stateHolder->valueForKey("pto").has_value();
    offer.localMaxWildsLevel = getMaxWildsLevel(false);
    offer.localCoinCount = getCoinCount(false);
    offer.localLastSaved = localLastSaveTime();
    offer.cloudMaxWildsLevel = getMaxWildsLevel(true);
    offer.cloudCoinCount = getCoinCount(true);
    offer.cloudLastSaved = cloudLastSaveTime();

    engine::Handle<GameStateController> self(this);
    CloudSaveChoice::ask(offer, [self](bool adoptCloudSave) {
        GameStateController* controller = self.get();
        // Both answers clear cloudChoiceIsOpen, so a second answer to the same panel is dropped
        // here.
        if (controller == nullptr || !controller->cloudChoiceIsOpen) return;
        if (adoptCloudSave)
            controller->switchToCloudSave();
        else
            controller->keepLocalSave();
    });
}

void GameStateController::keepLocalSave() {
    if (cloudSwitchInProgress) return;
    TDebug::LogYellow(
        "[GameStateController] Keeping the local save; the next upload replaces the cloud copy.");
    cloudChoiceIsOpen = false;
    cloudSaveChoiceNeedsToBeShown = false;
    // Without the copy a later switchToCloudSave() has nothing to adopt; a new report that still
    // differs parses a fresh one and raises the question again.
    cloudState.reset();
}

void GameStateController::switchToCloudSave() {
    if (cloudSwitchInProgress) return;
    if (!cloudState || !stateHolder) {
        TDebug::LogError(
            "[GameStateController] switchToCloudSave without a cloud save; keeping the local save.");
        cloudChoiceIsOpen = false;
        return;
    }
    canShowCloudSaveChoice = false;
    // From here on cloudDidUpdate(), keepLocalSave() and a second switch all return early, so no
    // report or answer can replace the state while it is being adopted.
    cloudSwitchInProgress = true;
    cloudChoiceIsOpen = false;

    // The adopted state keeps this device's id, so the next upload makes the two match.
    if (auto localId = stateHolder->valueForKey("cgid")) cloudState->setString("cgid", *localId);
    std::unique_ptr<PersistentStorage> adopted = std::move(cloudState);
    adopted->setFilePath(getStateFilePath());
    adopted->outrankRingFiles();
    // A failed write is only logged: the copy is still adopted in memory and the restart still
    // follows.
    if (!adopted->save())
        TDebug::LogError(
            "[GameStateController] Could not write the adopted cloud save; the restart reads the "
            "newest save on disk.");
    adoptStore(std::move(adopted));

    // Runs after adoptStore(), so progress read from the player state comes from the adopted
    // store.
    TutorialProgress::ReloadState();
    CloudSaveChoice::beforeRestart();
    NotificationServer::instance().clearAllNotifications();
    CloudSaveChoice::restart();
}

// Reads one number of the "pto" list by stepping over the items before it: with items 12 and 340,
// index 1 skips 12 and returns 340. Asking for the cloud without a copy is logged and gives 0,
// while a missing local store quietly hands the list no text. operation serves only the log text.
int GameStateController::ptoItem(bool useCloudSaveScore, int index, std::string_view operation) const {
    std::optional<std::string> raw;
    if (useCloudSaveScore) {
        if (!cloudState) {
            TDebug::LogError("[GameStateController] We're somehow trying to call " + std::string(operation) +
                             "(true) before we have a valid cloudState. What?");
            return 0;
        }
        raw = cloudState->valueForKey("pto");
    } else if (stateHolder) {
        raw = stateHolder->valueForKey("pto");
    }
    GameStateList list("pto", raw ? std::optional<std::string_view>(*raw) : std::nullopt);
    for (int i = 0; i < index; ++i)
        list.nextStringOrNone();
    return list.nextInt(0);
}

int GameStateController::getMaxWildsLevel(bool useCloudSaveScore) const {
    return ptoItem(useCloudSaveScore, 0, "getMaxWildsLevel");
}

int GameStateController::getCoinCount(bool useCloudSaveScore) const {
    return ptoItem(useCloudSaveScore, 1, "getCoinCount");
}

namespace {

// A missing store is treated like one without "tclkg": both hand howLongAgo() an empty text.
std::string lastSavedText(const PersistentStorage* store) {
    const std::string ago =
        TimeController::howLongAgo(store ? store->stringForKey("tclkg", "") : std::string());
    return LocalizedTextHook::fill(LocalizedTextHook::stringForKey("cloud_save_last_saved"), "<1>", ago);
}

} // namespace

std::string GameStateController::localLastSaveTime() const {
    return lastSavedText(stateHolder.get());
}

std::string GameStateController::cloudLastSaveTime() const {
    return lastSavedText(cloudState.get());
}

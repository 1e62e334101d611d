/*
 * Owns the live player store and routes the game's typed reads and writes to it. bootstrap loads
 * the store, makes sure it has an id, starts the save loop and may wait for the cloud before it
 * reports completion. The static accessors go through liveStore, which gives null until that has
 * happened, so early reads fall back to defaults. Numbers, flags and dates are kept as text and
 * parsed on each read. Local saves come from the loop or from direct calls; cloud uploads pass a
 * chain of checks first.
 */
#include "state/store/GameStateController.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/helpers/Base64.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "state/bus/StateMessages.h"
#include "state/cloud/GameStateCloudBooter.h"
#include "state/cloud/PlatformSpecificCloudSave.h"
#include "state/config/StateTuningKeys.h"
#include "state/locks/GameStateUnlocker.h"
#include "state/store/ValueText.h"
#include "state/time/CloudTime.h"
#include "state/time/DeviceClock.h"
#include "state/tutorial/TutorialProgress.h"

#include <random>

namespace {

// A handle rather than a plain pointer: once the controller is gone, get() gives null and the
// lookups below search the scene again.
engine::Handle<GameStateController> g_instance;
uint64_t g_generation = 0;
// Starts at 1 so that 0 stays free to mean that no store is up.
uint64_t g_nextGeneration = 1;

std::function<DateTime()>& clockSource() {
    // A function-local static is built on first use, so the clock can be set at any point of
    // start-up, whatever the order in which files initialise their globals.
    static std::function<DateTime()> now;
    return now;
}

std::string inQuotes(std::string_view text) {
    // The string starts as quote marks only, two more than the text needs, and the text is copied
    // over the middle: abc starts as five quotes and becomes 'abc'.
    std::string quoted(text.size() + 2, '\'');
    text.copy(quoted.data() + 1, text.size());
    return quoted;
}

// A stored number or flag read with a MathfExtensions reader, or the caller's default when there
// is no store or no such key. A stored text that does not read gives zero (false), not the default.
template <class T>
T storedValueOr(PersistentStorage* store, std::string_view key, T defaultValue,
                T (*read)(MathfExtensions::Text, T)) {
    if (store == nullptr) return defaultValue;
    auto raw = store->valueForKey(key);
    // The reader gets zero as its own fallback, which is why unreadable text never yields
    // defaultValue. With a default of 5, a missing key gives 5 and a stored "abc" gives 0.
    return raw ? read(*raw, T{}) : defaultValue;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// GameStateUnlocker, and a unique_ptr member needs the complete type to delete it.
GameStateController::GameStateController() = default;

GameStateController::~GameStateController() = default;

GameStateController* GameStateController::instance() {
    if (GameStateController* cached = g_instance.get()) return cached;
    GameStateController* found = engine::findObjectOfType<GameStateController>();
    if (found == nullptr) {
        TDebug::LogError(
            "[GameStateController] Could not locate a GameStateController object. You have to have "
            "exactly one GameStateController in the scene.");
        return nullptr;
    }
    g_instance = found;
    return found;
}

// Unlike instance(), this logs nothing and also requires a store, so a controller found in the
// scene before its boot step still counts as none.
GameStateController* GameStateController::liveInstance() {
    if (!engine::Application::isPlaying()) return nullptr;
    GameStateController* controller = g_instance.get();
    if (controller == nullptr) {
        controller = engine::findObjectOfType<GameStateController>();
        if (controller != nullptr) g_instance = controller;
    }
    return controller != nullptr && controller->stateHolder ? controller : nullptr;
}

// Code that caches values read from the store can compare this number with the one it saw earlier,
// and read again when they differ.
uint64_t GameStateController::storeGeneration() {
    return liveInstance() != nullptr ? g_generation : 0;
}

// Goes through instance(), so a scene without a controller logs an error on each access. A
// controller that has not booted gives null without a log line.
PersistentStorage* GameStateController::liveStore() {
    if (!engine::Application::isPlaying()) return nullptr;
    GameStateController* controller = instance();
    return controller != nullptr ? controller->stateHolder.get() : nullptr;
}

// ---- typed accessors ----

int GameStateController::playerIntForKey(std::string_view theKey, int defaultValue) {
    return storedValueOr(liveStore(), theKey, defaultValue, &MathfExtensions::parseInt);
}

void GameStateController::setPlayerIntForKey(std::string_view theKey, int theValue) {
    if (PersistentStorage* store = liveStore()) store->setInt(theKey, theValue);
}

// The sum is made in unsigned arithmetic, where overflow is defined: 2147483647 plus 1 becomes
// 2147483648, which is stored as -2147483648. With no store up, the read gives 0 and the write is
// dropped, so the result is just incrementAmount.
int GameStateController::incrementPlayerIntForKey(std::string_view theKey, int incrementAmount) {
    // Wraps like the stored 32-bit value always has, without overflowing.
    auto sum = static_cast<int>(static_cast<uint32_t>(playerIntForKey(theKey, 0)) +
                                static_cast<uint32_t>(incrementAmount));
    setPlayerIntForKey(theKey, sum);
    return sum;
}

float GameStateController::playerFloatForKey(std::string_view theKey, float defaultValue) {
    return storedValueOr(liveStore(), theKey, defaultValue, &MathfExtensions::parseFloat);
}

void GameStateController::setPlayerFloatForKey(std::string_view theKey, float theValue) {
    // Floats, doubles and flags are turned into text by ValueText and read back by the
    // MathfExtensions parsers, so a change of format on one side must be matched on the other.
    if (PersistentStorage* store = liveStore()) store->setString(theKey, ValueText::ofFloat(theValue));
}

double GameStateController::playerDoubleForKey(std::string_view theKey, double defaultDouble) {
    return storedValueOr(liveStore(), theKey, defaultDouble, &MathfExtensions::parseDouble);
}

void GameStateController::setPlayerDoubleForKey(std::string_view theKey, double theDouble) {
    if (PersistentStorage* store = liveStore()) store->setString(theKey, ValueText::ofDouble(theDouble));
}

bool GameStateController::playerBoolForKey(std::string_view theKey, bool defaultValue) {
    return storedValueOr(liveStore(), theKey, defaultValue, &MathfExtensions::parseBool);
}

void GameStateController::setPlayerBoolForKey(std::string_view theKey, bool theValue) {
    if (PersistentStorage* store = liveStore()) store->setString(theKey, ValueText::ofBool(theValue));
}

std::string GameStateController::playerStringForKey(std::string_view theKey, std::string_view defaultString) {
    PersistentStorage* store = liveStore();
    return store != nullptr ? store->stringForKey(theKey, defaultString) : std::string(defaultString);
}

// This overload keeps a missing key apart from a stored empty text, which the overload with a
// default cannot do when that default is empty.
std::optional<std::string> GameStateController::playerStringForKey(std::string_view theKey) {
    PersistentStorage* store = liveStore();
    return store != nullptr ? store->valueForKey(theKey) : std::nullopt;
}

void GameStateController::setPlayerStringForKey(std::string_view theKey, std::string_view theValue) {
    if (PersistentStorage* store = liveStore()) store->setString(theKey, theValue);
}

DateTime GameStateController::playerDateTimeForKey(std::string_view theKey, const DateTime& defaultTime) {
    std::optional<std::string> raw = playerStringForKey(theKey);
    // An empty text counts as missing here, although playerKeyExists reports true for it.
    if (!raw || raw->empty()) {
        TDebug::LogWarning(
            "[GameStateController] Could not find state for key, returning default time. Key: " +
            inQuotes(theKey) + ", default time: " + inQuotes(ValueText::ofDateTime(defaultTime)));
        return defaultTime;
    }
    if (auto parsed = DateTime::parseInvariant(*raw)) return *parsed;
    TDebug::LogWarning(
        "[GameStateController] Could not parse time value, returning default time. Key: " + inQuotes(theKey) +
        ", raw: " + inQuotes(*raw) + ", default time: " + inQuotes(ValueText::ofDateTime(defaultTime)));
    return defaultTime;
}

DateTime GameStateController::playerDateTimeForKey(std::string_view theKey) {
    std::optional<std::string> raw = playerStringForKey(theKey);
    // The time is taken once, up front, so the value in the warning is the value returned.
    DateTime now = clockNow();
    if (!raw || raw->empty()) {
        TDebug::LogWarning("[GameStateController] Could not find state for key, returning now time. Key: " +
                           inQuotes(theKey) + ", default time: " + inQuotes(ValueText::ofDateTime(now)));
        return now;
    }
    if (auto parsed = DateTime::parseInvariant(*raw)) return *parsed;
    TDebug::LogWarning(
        "[GameStateController] Could not parse time value, returning now time. Key: " + inQuotes(theKey) +
        ", raw: " + inQuotes(*raw) + ", time now: " + inQuotes(ValueText::ofDateTime(now)));
    return now;
}

void GameStateController::setPlayerDateTimeForKey(std::string_view theKey, const DateTime& theDate) {
    PersistentStorage* store = liveStore();
    // The other setters drop the write silently when no store is up; this one logs an error as
    // well.
    if (store == nullptr) {
        TDebug::LogError(
            "[GameStateController] Exception occurred in setPlayerDateTimeForKey() for key '" +
            std::string(theKey) +
            "'. The date-time text conversion is the likely source. The player state store is not up.");
        return;
    }
    store->setString(theKey, ValueText::ofDateTime(theDate));
}

bool GameStateController::playerKeyExists(std::string_view theKey) {
    return playerStringForKey(theKey).has_value();
}

void GameStateController::removePlayerKey(std::string_view theKey) {
    if (PersistentStorage* store = liveStore()) store->removeKey(theKey);
}

// Saves locally at once, without waiting for the loop, and posts neither of the notifications the
// loop sends around its saves.
void GameStateController::save() {
    if (!engine::Application::isPlaying()) return;
    if (GameStateController* controller = instance(); controller != nullptr && controller->stateHolder)
        controller->saveState();
}

// ---- locks ----

bool GameStateController::unlocksAreAvailable() {
    if (!engine::Application::isPlaying()) return false;
    GameStateController* controller = instance();
    // The unlocker is created in bootstrap, so this stays false until the boot step has run.
    return controller != nullptr && controller->unlocker != nullptr;
}

bool GameStateController::itemIsUnlocked(GameStateLocks lockFlag) {
    // Until locks are available each item reads as locked, since itemIsLocked is the plain
    // negation of this result.
    if (!unlocksAreAvailable()) return false;
    return instance()->unlocker->itemIsUnlocked(lockFlag);
}

void GameStateController::unlockItem(GameStateLocks lockFlag) {
    if (!unlocksAreAvailable()) return;
    instance()->unlocker->unlockItem(lockFlag, true);
}

// ---- clock ----

void GameStateController::setClock(std::function<DateTime()> now) {
    // Setting an empty function removes the clock and brings back the fallback in clockNow.
    clockSource() = std::move(now);
}

DateTime GameStateController::clockNow() {
    // An empty std::function tests as false, so without a set clock the time comes from CloudTime
    // once that is ready, and from the device before then.
    if (const auto& now = clockSource()) return now();
    return CloudTime::IsReady() ? CloudTime::UtcTime() : DeviceClock::utcNow();
}

// ---- the boot step ----

std::string GameStateController::getStateFilePath() {
    return SystemHelper::documentFilePath("core.dmp");
}

std::string GameStateController::newGuid() {
    std::random_device device;
    std::mt19937_64 mix((static_cast<uint64_t>(device()) << 32) ^ device());
    uint64_t high = mix() ^ (static_cast<uint64_t>(device()) << 16);
    uint64_t low = mix() ^ device();
    // Clears the top four bits of the third group and sets them to 4, so a group of a7c3 becomes
    // 47c3.
    high = (high & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL; // version 4
    // Sets the top two bits to binary 10, so the fourth group starts with 8, 9, a or b: c123
    // becomes 8123.
    low = (low & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;   // RFC 4122 variant
    // 32 hex digits, 4 hyphens and the terminating zero make 37.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return text;
}

// The order matters: the store must be in place before the id is checked, and before the tutorial
// record is read again through it. The new generation number marks values cached from an earlier
// store as stale.
void GameStateController::bootstrap(Completion completion) {
    stateHolder = PersistentStorage::storageFromLocalFile(getStateFilePath());
    g_instance = this;
    g_generation = g_nextGeneration++;
    // The id is made only when the save has none, so it stays the same from boot to boot.
    // saveStateToPlatformCloud sends it along as "gameid".
    if (!stateHolder->valueForKey("cgid")) stateHolder->setString("cgid", newGuid());
    startRoutine(saveLoop());
    unlocker = std::make_unique<GameStateUnlocker>();
    // A tutorial record read before this store was up holds nothing; read it again.
    TutorialProgress::ReloadState();
    // With a cloud step of its own in the chain, the cloud waits for it (and for the configuration).
    const bool cloudHasItsOwnStep = gameObject()->getComponent<GameStateCloudBooter>() != nullptr;
    if (!cloudHasItsOwnStep && EnvironmentController::boolForKey(kEnablePlatformCloudKey) &&
        PlatformSpecificCloudSave::needsBoot()) {
        bootCloud(std::move(completion));
        return;
    }
    // Without a cloud boot, completion comes on the next frame and not from inside this call.
    AnimationHelper::playOnNextFrame(this, [completion] {
        if (completion) completion();
    });
}

// The boot chain waits here: completion is called from the cloud's report, and only if this
// controller still exists by then.
void GameStateController::bootCloud(Completion completion) {
    TDebug::Log("[GameStateController] PlatformSpecificCloudSave needs boot");
    engine::Handle<GameStateController> self(this);
    PlatformSpecificCloudSave::bootstrap([self, completion] {
        // A controller replaced by a scene load takes no report, and finishes no boot.
        GameStateController* controller = self.get();
        if (controller == nullptr) {
            TDebug::LogWarning("[GameStateController] Cloud report for a controller that has gone; ignored.");
            return;
        }
        // The hook handles later reports. The direct call below handles the one that has just
        // arrived, and it runs before completion so that the next boot step starts after it.
        PlatformSpecificCloudSave::instance().cloudDidUpdateAction = [self] {
            if (GameStateController* current = self.get()) current->cloudDidUpdate();
        };
        controller->cloudDidUpdate();
        if (completion) completion();
    });
}

// An empty pointer is ignored and the live store stays. Otherwise the old store is destroyed by
// the move, so pointers taken earlier from store() or liveStore() must not be used afterwards.
void GameStateController::adoptStore(std::unique_ptr<PersistentStorage> store) {
    if (!store) return;
    stateHolder = std::move(store);
    g_instance = this;
    g_generation = g_nextGeneration++;
}

void GameStateController::bootstrapDidComplete(Completion completion) {
    canShowCloudSaveChoice = true;
    // A choice asked for before the boot had finished was only noted in the flag; it is shown now.
    if (cloudSaveChoiceNeedsToBeShown) showCloudSaveChoicePanel();
    if (completion) completion();
}

engine::Routine GameStateController::saveLoop() {
    while (true) {
        // Real seconds: a slowed or stopped game still saves on time.
        co_await engine::WaitRealSeconds{saveInterval};
        if (stateHolder && stateHolder->stateHasChanged()) {
            NotificationServer::instance().postNotification(kGameStateWillSave);
            saveState();
            NotificationServer::instance().postNotification(kGameStateDidSave);
        }
    }
}

void GameStateController::saveState() {
    if (stateHolder) stateHolder->save();
}

void GameStateController::saveState(bool saveCloud) {
    // During a switch to the cloud copy neither the local file nor the cloud is written by this
    // overload. The one without arguments does not look at the flag.
    if (cloudSwitchInProgress) return;
    saveState();
    if (saveCloud) saveStateToPlatformCloud();
}

// Each check returns early with the cloud untouched: the configuration switch, a store to send, no
// choice pending, and the cloud's own readiness. The upload carries the whole store as one text.
void GameStateController::saveStateToPlatformCloud() {
    TDebug::LogYellow("[GameStateController] Save to cloud?");
    if (!EnvironmentController::boolForKey(kEnablePlatformCloudKey)) {
        TDebug::LogYellow("[GameStateController] Cloud is disabled.");
        return;
    }
    if (!stateHolder) return;
    if (cloudState) {
        // The cloud holds a differing save the player has not yet chosen against: keep it.
        TDebug::LogYellow("[GameStateController] Cloud save choice pending; not uploading.");
        return;
    }
    PlatformSpecificCloudSave& cloud = PlatformSpecificCloudSave::instance();
    // whyNot lives only inside this if statement; canUpload fills it with the reason that goes
    // into the log line.
    if (std::string whyNot; !cloud.canUpload(&whyNot)) {
        TDebug::LogYellow("[GameStateController] Not saving to the cloud: " + whyNot + ".");
        return;
    }
    cloud.setString("gamestate", stateHolder->storeAsString());
    cloud.setString("gameid", stateHolder->valueForKey("cgid"));
    TDebug::LogYellow("[GameStateController] Cloud saving...");
    // Must come after both setString calls, so that the state and the id it belongs to go up
    // together.
    cloud.saveToCloud();
}

bool GameStateController::dumpState(const std::string& file) {
    // Gives false when no store is up, as well as when the write itself reports failure.
    return stateHolder && stateHolder->saveToFile(file);
}

std::vector<std::string> GameStateController::allStateKeys() const {
    return stateHolder ? stateHolder->allKeys() : std::vector<std::string>{};
}

void GameStateController::deleteAll() {
    // The same store object stays in place, so storeGeneration does not change and cannot be used
    // to notice the reset.
    if (stateHolder) stateHolder->deleteAll();
}

std::string GameStateController::base64State() const {
    // Without a store the result is an empty text, not the encoding of an empty store.
    return stateHolder ? Base64::encode(stateHolder->storeAsString()) : std::string();
}

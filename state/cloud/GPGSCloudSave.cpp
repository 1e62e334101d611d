/*
 * Keeps a cached map of one saved game and moves it to and from the game services. Sign-in leads
 * to requestCloudStore(), then to opening and reading the game; the decoded keys are merged into
 * the cache and reported to the owner. Later changes touch only the cache until saveCloudStore()
 * commits it whole. Two flags order this: cloudWasRead permits writing, and readInFlight keeps an
 * upload from starting a second read.
 */
#include "state/cloud/GPGSCloudSave.h"

#include "foundation/config/EnvironmentController.h"
#include "foundation/config/FoundationTuningKeys.h"
#include "foundation/helpers/DateTime.h"
#include "foundation/log/TDebug.h"
#include "state/store/ValueText.h"
#include "state/time/DeviceClock.h"

#include <ctime>

#include <exception>

using platform::SavedGame;
using platform::SavedGameStatus;

namespace {

std::string statusName(SavedGameStatus status) {
    return std::string(platform::savedGameStatusName(status));
}

// The device's local wall-clock time, as the description of a write shows it.
DateTime localNow() {
    // The result is UTC shifted by the local offset, fit for display but not for comparing with
    // real instants. At two hours ahead, tm_gmtoff is 7200, so 7,200,000 ms are added and 10:00
    // UTC reads 12:00. If the conversion fails, plain UTC is used.
    const DateTime utc = DeviceClock::utcNow();
    const std::time_t seconds = static_cast<std::time_t>(utc.unixMillis / 1000);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return utc;
    return DateTime::fromUnixMillis(utc.unixMillis + static_cast<int64_t>(local.tm_gmtoff) * 1000);
}

} // namespace

template <class... Args>
std::function<void(Args...)> GPGSCloudSave::whileAlive(void (GPGSCloudSave::*member)(Args...)) {
    // The token must be weak: a shared copy inside the callback would keep it alive and the test
    // could never fail. The member alive is released with this object, so expired() is checked
    // before this is touched.
    std::weak_ptr<int> token = alive;
    return [this, token, member](Args... args) {
        if (token.expired()) return;
        (this->*member)(std::forward<Args>(args)...);
    };
}

GPGSCloudSave::GPGSCloudSave(platform::SavedGames& theService, StoreDidChange storeDidChange)
    : storeDidChangeAction(std::move(storeDidChange)), service(theService) {
    TDebug::Log("[GPGS CLOUD] booting!");
    try {
        if (EnvironmentController::boolForKey(kVerboseLoggingKey)) service.setDebugLog(true);
        // A player already signed in skips the setup and goes straight to the read.
        if (service.isAuthenticated()) {
            TDebug::Log("[GPGS CLOUD] player already authenticated!");
            loginSuccess();
            return;
        }
        TDebug::Log("[GPGS CLOUD] config!");
        service.configure(true);
        TDebug::Log("[GPGS CLOUD] InitializeInstance!");
        service.initialize();
        TDebug::Log("[GPGS CLOUD] Activate!");
        service.activate();
        TDebug::Log("[GPGS CLOUD] Authenticate!");
        std::weak_ptr<int> token = alive;
        // Set before the request goes out, so a saveCloudStore() during sign-in returns instead of
        // starting its own read.
        readInFlight = true; // the read follows the sign-in's answer
        service.authenticate([this, token](bool success) {
            if (token.expired()) return;
            if (success)
                loginSuccess();
            else
                loginFail();
        });
    } catch (const std::exception& failure) {
        // Left set, this flag would make every later saveCloudStore() return early, waiting for a
        // read that never comes.
        readInFlight = false;
        TDebug::LogError(std::string("[GPGS CLOUD] Could not set up the game services: ") + failure.what());
    } catch (...) {
        readInFlight = false;
        TDebug::LogError("[GPGS CLOUD] Could not set up the game services: unknown failure");
    }
}

GPGSCloudSave::~GPGSCloudSave() = default;

bool GPGSCloudSave::playerIsAuthenticated() const {
    // Asked afresh each time, so requests and cache changes follow the service's current state.
    return service.isAuthenticated();
}

void GPGSCloudSave::loginSuccess() {
    TDebug::Log("[GPGS CLOUD] user is authenticated");
    requestCloudStore();
}

void GPGSCloudSave::loginFail() {
    TDebug::Log("[GPGS CLOUD] user is NOT authenticated");
    // The same request as after a success: with no player signed in it reports an empty store, so
    // the owner hears back either way.
    requestCloudStore();
}

void GPGSCloudSave::report(CloudStore store) {
    if (storeDidChangeAction) storeDidChangeAction(std::move(store));
}

void GPGSCloudSave::requestCloudStore() {
    if (!playerIsAuthenticated()) {
        readInFlight = false;
        report(CloudStore{});
        return;
    }
    TDebug::Log("[GPGS CLOUD] requestCloudStore");
    // Set here too, because saveCloudStore() can start a read long after the constructor has
    // finished.
    readInFlight = true;
    openGame(whileAlive(&GPGSCloudSave::cloudStoreDidOpenForReading));
}

void GPGSCloudSave::openGame(platform::SavedGames::OpenAnswer callback) {
    try {
        service.open(saveGameName, std::move(callback));
    } catch (const std::exception& failure) {
        TDebug::LogError(std::string("[GPGS CLOUD] openGame failed: ") + failure.what());
        readInFlight = false;
    }
}

void GPGSCloudSave::cloudStoreDidOpenForReading(SavedGameStatus status, std::shared_ptr<SavedGame> game) {
    // Success without a game counts as a failure. cloudWasRead is left as it was, so after a
    // failed first open the next upload tries to read again.
    if (status == SavedGameStatus::Success && game != nullptr) {
        TDebug::Log("[GPGS CLOUD] opened cloud file for reading: " + statusName(status));
        LoadGameData(game);
        return;
    }
    TDebug::Log("[GPGS CLOUD] cannot open save game: " + statusName(status));
    theSaveGame = nullptr;
    readInFlight = false;
    report(CloudStore{});
}

void GPGSCloudSave::LoadGameData(const std::shared_ptr<SavedGame>& game) {
    // Kept so that a later upload can write through this handle without opening again, provided it
    // is still open.
    theSaveGame = game;
    try {
        service.read(game, whileAlive(&GPGSCloudSave::OnSavedGameDataRead));
    } catch (const std::exception& failure) {
        TDebug::LogError(std::string("[GPGS CLOUD] LoadGameData failed: ") + failure.what());
        readInFlight = false;
        report(CloudStore{});
    }
}

void GPGSCloudSave::OnSavedGameDataRead(SavedGameStatus status, const std::vector<uint8_t>& byteArray) {
    TDebug::Log("[GPGS CLOUD] OnSavedGameDataRead: " + statusName(status));
    // Cleared before the status is looked at, so a failed read does not block the next attempt.
    readInFlight = false;
    if (status != SavedGameStatus::Success) {
        report(CloudStore{});
        return;
    }
    // The read succeeded, so whatever the bytes hold, this is the cloud as it is: writes may go on.
    cloudWasRead = true;
    // The view borrows the bytes without copying; the decoded store owns its own strings, so
    // nothing refers to byteArray afterwards.
    std::string_view text(reinterpret_cast<const char*>(byteArray.data()), byteArray.size());
    std::optional<CloudStore> decoded = CloudStoreJson::decodeObject(text);
    if (!decoded) {
        // Empty bytes also fail to decode, but are reported as an empty store without a warning.
        if (!byteArray.empty())
            TDebug::LogWarning("[GPGS CLOUD] The saved game does not hold a JSON object (" +
                               std::to_string(byteArray.size()) + " bytes); ignoring it.");
        report(CloudStore{});
        return;
    }
    // A merge in which the cloud wins: a cache of a=1, b=2 and a cloud of b=3, c=4 give a=1, b=3,
    // c=4. Keys found only in the cache stay.
    for (auto& [key, value] : *decoded)
        cloudStoreCache[key] = std::move(value);
    // Passes a copy, so the owner may change its store without touching the cache.
    report(cloudStoreCache);
}

void GPGSCloudSave::setCloudString(std::optional<std::string_view> cloudKey,
                                   std::optional<std::string_view> cloudString) {
    // Without a key or a signed-in player the value is dropped, not held for later.
    if (!cloudKey || !playerIsAuthenticated()) return;
    // A missing value is stored as empty text; the key is not removed.
    cloudStoreCache[std::string(*cloudKey)] = std::string(cloudString.value_or(""));
}

void GPGSCloudSave::saveCloudStore() {
    TDebug::Log("[GPGS CLOUD] saveCloudStore");
    // Suppose the first read failed: this call starts a new read and ends, a call during that read
    // does nothing, and a call after it succeeds goes on to write.
    if (!cloudWasRead) {
        if (readInFlight) {
            TDebug::Log("[GPGS CLOUD] saveCloudStore: the cloud is still being read; not writing over it.");
            return;
        }
        TDebug::Log("[GPGS CLOUD] saveCloudStore: the cloud has not been read yet; reading it first.");
        requestCloudStore();
        return;
    }
    // The handle may have closed since it was stored, so it is asked each time; a closed one leads
    // to a fresh open below.
    if (theSaveGame != nullptr && theSaveGame->isOpen()) {
        TDebug::Log("[GPGS CLOUD] saveCloudStore: theSaveGame.IsOpen");
        SaveGame(theSaveGame);
        return;
    }
    if (theSaveGame != nullptr)
        TDebug::Log("[GPGS CLOUD] saveCloudStore:  save game is not null, and not open");
    else
        TDebug::Log("[GPGS CLOUD] saveCloudStore: openGame(cloudStoreDidOpenForWriting)");
    openGame(whileAlive(&GPGSCloudSave::cloudStoreDidOpenForWriting));
}

void GPGSCloudSave::cloudStoreDidOpenForWriting(SavedGameStatus status, std::shared_ptr<SavedGame> game) {
    if (status == SavedGameStatus::Success && game != nullptr) {
        TDebug::Log("[GPGS CLOUD] opened cloud file for writing: " + statusName(status));
        theSaveGame = game;
        SaveGame(game);
        return;
    }
    TDebug::Log("[GPGS CLOUD] cannot open game for writing: " + statusName(status));
    theSaveGame = nullptr;
}

void GPGSCloudSave::SaveGame(const std::shared_ptr<SavedGame>& game) {
    if (game == nullptr || !game->isOpen()) {
        TDebug::Log("[GPGS CLOUD] trying to save null or closed game.");
        return;
    }
    // The whole cache is sent, not just the changes. Keys that came from the cloud are included
    // because the read merged them in.
    const std::string json = CloudStoreJson::encodeObject(cloudStoreCache);
    std::vector<uint8_t> bytes(json.begin(), json.end());
    TDebug::Log("[GPGS CLOUD] save game! KEYS: " + std::to_string(cloudStoreCache.size()));
    platform::SavedGameMetadataUpdate update{playedTime, ValueText::ofDateTime(localNow())};
    try {
        service.commit(game, std::move(update), std::move(bytes),
                       whileAlive(&GPGSCloudSave::OnSavedGameWritten));
    } catch (const std::exception& failure) {
        // The cache is untouched by a failure, so another saveCloudStore() can send the same
        // values.
        TDebug::LogError(std::string("[GPGS CLOUD] Save Game FAIL: ") + failure.what());
    }
}

void GPGSCloudSave::OnSavedGameWritten(SavedGameStatus status, const std::shared_ptr<SavedGame>& /*game*/) {
    // The outcome is only logged; nothing is retried from here.
    if (status == SavedGameStatus::Success)
        TDebug::Log("[GPGS CLOUD] Save Game Success");
    else
        TDebug::Log("[GPGS CLOUD] Save Game FAIL: " + statusName(status));
}

void GPGSCloudSave::clearCloudStore() {
    // Only memory is emptied; cloudWasRead stays as it is. After an earlier successful read, an
    // upload straight after this commits {}.
    cloudStoreCache.clear();
}

std::string GPGSCloudSave::toString() const {
    return "GPGSCloudSave(keys: " + std::to_string(cloudStoreCache.size()) +
           ", read: " + (cloudWasRead ? "yes" : "no") +
           ", open: " + (theSaveGame != nullptr && theSaveGame->isOpen() ? "yes" : "no") + ")";
}

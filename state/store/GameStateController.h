#pragma once
// All of the player's progress, in one key/value store of texts, and the only way the game reads
// and writes it. A boot step: it loads the newest valid save file before any step that reads
// player keys and then writes the next save file whenever the store has changed, checking every
// saveInterval seconds.
//
// The class-level accessors work while the store is up (the game is running, the scene holds the
// controller and it has booted); otherwise reads give the caller's default and writes do nothing.
// Keys compare without regard to case. Main thread only.

#include "foundation/boot/BootableComponent.h"
#include "foundation/helpers/DateTime.h"
#include "state/locks/GameStateLocks.h"
#include "state/save/PersistentStorage.h"

#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameStateUnlocker;

class GameStateController : public BootableComponent {
public:
    GameStateController();
    ~GameStateController() override;

    // The scene's one controller; none (with an error line) when the scenes hold none.
    static GameStateController* instance();
    // The controller whose store is up, or none; quiet.
    static GameStateController* liveInstance();
    // Grows whenever a new store is put in place (each boot); 0 while no store is up.
    static uint64_t storeGeneration();

    static int playerIntForKey(std::string_view theKey, int defaultValue);
    static void setPlayerIntForKey(std::string_view theKey, int theValue);
    static int incrementPlayerIntForKey(std::string_view theKey, int incrementAmount);
    static float playerFloatForKey(std::string_view theKey, float defaultValue);
    static void setPlayerFloatForKey(std::string_view theKey, float theValue);
    static double playerDoubleForKey(std::string_view theKey, double defaultDouble);
    static void setPlayerDoubleForKey(std::string_view theKey, double theDouble);
    static bool playerBoolForKey(std::string_view theKey, bool defaultValue);
    static void setPlayerBoolForKey(std::string_view theKey, bool theValue);
    static std::string playerStringForKey(std::string_view theKey, std::string_view defaultString);
    // None when the key is absent (or the store is not up).
    static std::optional<std::string> playerStringForKey(std::string_view theKey);
    static void setPlayerStringForKey(std::string_view theKey, std::string_view theValue);
    static DateTime playerDateTimeForKey(std::string_view theKey, const DateTime& defaultTime);
    // The game clock's current time when absent or unreadable.
    static DateTime playerDateTimeForKey(std::string_view theKey);
    static void setPlayerDateTimeForKey(std::string_view theKey, const DateTime& theDate);
    static bool playerKeyExists(std::string_view theKey);
    static void removePlayerKey(std::string_view theKey);
    // Writes the next save file now (local only).
    static void save();

    static bool unlocksAreAvailable();
    static bool itemIsUnlocked(GameStateLocks lockFlag);
    static bool itemIsLocked(GameStateLocks lockFlag) { return !itemIsUnlocked(lockFlag); }
    static void unlockItem(GameStateLocks lockFlag);

    // The game clock's current time; the clock sets it, until then it is network-corrected UTC.
    static void setClock(std::function<DateTime()> now);
    static DateTime clockNow();

    // Where the save files live: the documents folder's "core.dmp" (the ring adds its suffixes).
    static std::string getStateFilePath();

    void bootstrap(Completion completion) override;
    void bootstrapDidComplete(Completion completion) override;

    void saveState();
    void saveState(bool saveCloud);
    void saveStateToPlatformCloud();

    // The choice between this device's state and a differing cloud copy (the cloud front reports;
    // the player is asked through CloudSaveChoice).
    void cloudDidUpdate();
    void showCloudSaveChoicePanel();
    // Adopts the cloud copy under this device's save id and restarts the game on it.
    void switchToCloudSave();
    // The player kept this device's state; the next upload replaces the cloud copy.
    void keepLocalSave();
    int getMaxWildsLevel(bool useCloudSaveScore) const;
    int getCoinCount(bool useCloudSaveScore) const;
    // "Last saved: <how long ago>" of each copy, in the player's language.
    std::string localLastSaveTime() const;
    std::string cloudLastSaveTime() const;
    PersistentStorage* cloudCopy() const { return cloudState.get(); }
    // The store unscrambled, for diagnostics.
    bool dumpState(const std::string& file);
    std::vector<std::string> allStateKeys() const;
    // Empties the live store (the player reset).
    void deleteAll();
    // The serialised store as UTF-8 in Base64, as the support-code request sends it.
    std::string base64State() const;

    PersistentStorage* store() const { return stateHolder.get(); }

    float saveInterval = 0.5f;
    bool canShowCloudSaveChoice = false;
    bool cloudSaveChoiceNeedsToBeShown = false;
    bool cloudSwitchInProgress = false;
    // The player is being asked about the cloud copy and has not answered.
    bool cloudChoiceIsOpen = false;

    static inline bool gameIsPaused = false;
    static inline float gameSpeed = 1.0f;

private:
    friend class GameStateCloudBooter;
    engine::Routine saveLoop();
    static PersistentStorage* liveStore();
    static std::string newGuid();
    void bootCloud(Completion completion);
    // Puts another store in place of the live one (the adopted cloud copy).
    void adoptStore(std::unique_ptr<PersistentStorage> store);
    int ptoItem(bool useCloudSaveScore, int index, std::string_view operation) const;

    std::unique_ptr<PersistentStorage> stateHolder;
    // The cloud's differing copy while the player has not chosen; none otherwise.
    std::unique_ptr<PersistentStorage> cloudState;
    std::unique_ptr<GameStateUnlocker> unlocker;
};

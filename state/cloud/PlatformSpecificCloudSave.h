#pragma once
// The process-wide front of the platform cloud that mirrors the player state: it boots the cloud
// of this platform once, holds the cloud's key/value contents as last reported, and uploads.
// Every report is passed to the update action and then announced with
// kCloudStoreDidUpdateNotification.
//
// Where the cloud lives:
//  - game services: the saved game of GPGSCloudSave, on Google Play, on desktop players (their
//    stand-in is a folder in the documents folder), or on any build given a saved-games service;
//  - key-value store: the iCloud bridge on iOS and tvOS (read only from here);
//  - editor file: the documents file "fakeICloudSave";
//  - none: the cloud is reported empty at once, so the boot never waits for a cloud that does not
//    exist.
//
// Cloud contents come from outside the game: anything that does not decode is logged and treated
// as an empty cloud. Main thread only.

#include "state/cloud/CloudStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class SavedGames;
}
class GPGSCloudSave;
class TiOSCloudKeystore;

enum class CloudKind { none, gameServices, keyValueStore, editorFile };

class PlatformSpecificCloudSave {
public:
    using UpdateAction = std::function<void()>;

    static constexpr std::string_view editorFileName = "fakeICloudSave";
    static constexpr float editorLoginDelay = 1.25f;

    static PlatformSpecificCloudSave& instance();
    static bool needsBoot();
    static void bootstrap(UpdateAction cloudUpdate);
    // Drops the shared instance (tests, and nothing else).
    static void destroyInstance();

    // The saved-games service of the game-services cloud; none means the platform's default
    // (the folder sandbox in the documents folder).
    static void useSavedGames(std::shared_ptr<platform::SavedGames> service);
    // Forces where the cloud lives instead of the platform tests; none goes back to them.
    static void useCloudKind(std::optional<CloudKind> kind);
    static CloudKind cloudKind();

    static bool isIOS();
    static bool isTVOS();
    static bool isGooglePlay();
    static bool isAmazon();
    static bool isEditor();
    static bool isDesktop();

    PlatformSpecificCloudSave();
    ~PlatformSpecificCloudSave();

    void bootstrap();
    void cloudStoreDidChange(std::optional<CloudStore> theStore);
    std::vector<std::string> cloudKeys() const;
    std::optional<std::string> stringForKey(std::string_view key) const;
    void setString(std::string_view key, std::optional<std::string_view> theValue);
    void saveToCloud();
    void loadForEditor();
    bool cloudHasFinishedBooting() const { return cloudHasBooted; }
    // Whether saveToCloud() would send anything; when not, why (for the log).
    bool canUpload(std::string* whyNot = nullptr) const;
    void forceRefresh();
    void clearCloud();
    void deleteAll();

    static std::string editorFilePath();
    const CloudStore& contents() const { return cloudStore; }
    GPGSCloudSave* saver() const { return gpgsSaver.get(); }

    UpdateAction cloudDidUpdateAction;

private:
    void bootGameServices();
    void bootKeyValueStore();
    void bootEditor();
    // Runs after delay seconds on a host that outlives scene loads.
    void later(float delay, std::function<void()> action);

    CloudStore cloudStore;
    std::unique_ptr<GPGSCloudSave> gpgsSaver;
    std::shared_ptr<platform::SavedGames> savedGames;
    bool hasBeenBootstrapped = false;
    bool cloudHasBooted = false;
};

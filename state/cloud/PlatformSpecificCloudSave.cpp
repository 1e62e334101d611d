/*
 * Boots one cloud per process, picks its kind through cloudKind() and keeps the last reported
 * contents in cloudStore. Reports arrive in cloudStoreDidChange(), which replaces the contents,
 * runs the update action, marks the cloud as booted and posts the notification; the editor path
 * gets there after a delay. Writes and uploads are ignored until cloudHasBooted is set, and then
 * go to the saver or to the editor file, depending on the kind. Function-local statics hold the
 * instance, the saved-games service and the forced kind, so the last two outlive
 * destroyInstance().
 */
#include "state/cloud/PlatformSpecificCloudSave.h"

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/ConfigurationController.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/config/FoundationTuningKeys.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "platform/cloud/FolderSavedGames.h"
#include "state/bus/StateMessages.h"
#include "state/cloud/GPGSCloudSave.h"
#include "state/cloud/TiOSCloudKeystore.h"
#include "state/config/StateTuningKeys.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

// Gives access to the slot without filling it, so needsBoot(), destroyInstance() and late
// callbacks can look at it without creating a front; only instance() creates one.
std::unique_ptr<PlatformSpecificCloudSave>& sharedInstance() {
    static std::unique_ptr<PlatformSpecificCloudSave> instance;
    return instance;
}

std::shared_ptr<platform::SavedGames>& savedGamesChoice() {
    static std::shared_ptr<platform::SavedGames> service;
    return service;
}

std::optional<CloudKind>& cloudKindChoice() {
    static std::optional<CloudKind> kind;
    return kind;
}

// Hosts the front's delayed calls when the scenes hold no configuration controller.
class CloudSaveHost : public engine::Component {};

engine::Handle<CloudSaveHost>& hostHandle() {
    static engine::Handle<CloudSaveHost> handle;
    return handle;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    // tolower() is undefined for negative values other than EOF, hence the unsigned char
    // parameter: a plain char outside ASCII may be negative.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool runningOn(std::string_view platformName) {
    return engine::Application::platform() == platformName;
}

} // namespace

PlatformSpecificCloudSave::PlatformSpecificCloudSave() = default;
PlatformSpecificCloudSave::~PlatformSpecificCloudSave() = default;

PlatformSpecificCloudSave& PlatformSpecificCloudSave::instance() {
    auto& shared = sharedInstance();
    if (!shared) shared = std::make_unique<PlatformSpecificCloudSave>();
    return *shared;
}

bool PlatformSpecificCloudSave::needsBoot() {
    return !sharedInstance() || !sharedInstance()->hasBeenBootstrapped;
}

void PlatformSpecificCloudSave::bootstrap(UpdateAction cloudUpdate) {
    PlatformSpecificCloudSave& front = instance();
    // The action is set first because several kinds report from inside bootstrap(). On a front
    // that is already booted only the action changes: it waits for the next report.
    front.cloudDidUpdateAction = std::move(cloudUpdate);
    front.bootstrap();
}

void PlatformSpecificCloudSave::destroyInstance() {
    sharedInstance().reset();
}

void PlatformSpecificCloudSave::useSavedGames(std::shared_ptr<platform::SavedGames> service) {
    savedGamesChoice() = std::move(service);
}

void PlatformSpecificCloudSave::useCloudKind(std::optional<CloudKind> kind) {
    cloudKindChoice() = kind;
}

bool PlatformSpecificCloudSave::isIOS() {
    return runningOn("IPhonePlayer") && EnvironmentController::marketplace() == EnvironmentMarketplace::iOS;
}

bool PlatformSpecificCloudSave::isTVOS() {
    return runningOn("tvOS") && EnvironmentController::marketplace() == EnvironmentMarketplace::tvOS;
}

bool PlatformSpecificCloudSave::isGooglePlay() {
    return runningOn("Android") && EnvironmentController::marketplace() == EnvironmentMarketplace::GooglePlay;
}

bool PlatformSpecificCloudSave::isAmazon() {
    return runningOn("Android") && EnvironmentController::marketplace() == EnvironmentMarketplace::Amazon;
}

bool PlatformSpecificCloudSave::isEditor() {
    return engine::Application::isEditor();
}

bool PlatformSpecificCloudSave::isDesktop() {
    return !isEditor() && (runningOn("LinuxPlayer") || runningOn("WindowsPlayer") || runningOn("OSXPlayer"));
}

// A forced kind wins, then the tests run in order and the first match decides. When isIOS() holds,
// a given saved-games service therefore changes nothing, while an Android build for Amazon moves
// from none to gameServices once a service is given. The answer is worked out on each call, so it
// can change after the boot.
CloudKind PlatformSpecificCloudSave::cloudKind() {
    if (cloudKindChoice()) return *cloudKindChoice();
    if (isEditor()) return CloudKind::editorFile;
    if (isIOS() || isTVOS()) return CloudKind::keyValueStore;
    if (isGooglePlay() || isDesktop() || savedGamesChoice() != nullptr) return CloudKind::gameServices;
    return CloudKind::none;
}

std::string PlatformSpecificCloudSave::editorFilePath() {
    return SystemHelper::documentFilePath(editorFileName);
}

// ---- boot ----

void PlatformSpecificCloudSave::bootstrap() {
    if (hasBeenBootstrapped) return;
    // Raised before any report goes out, so an update action that calls bootstrap() again returns
    // at once instead of recursing.
    hasBeenBootstrapped = true;
    TDebug::Log("[PlatformSpecificCloudSave] Bootstrapping - " + engine::Application::platform() + " - " +
                EnvironmentController::stringForKey(kMarketplaceForLinkingKey, ""));
    if (!EnvironmentController::boolForKey(kEnablePlatformCloudKey)) {
        TDebug::Log("[PlatformSpecificCloudSave] Cloud disabled");
        // Set ahead of the report here, so the update action already sees a booted cloud; in the
        // other paths the flag rises only after the first action has run.
        cloudHasBooted = true;
        cloudStoreDidChange(CloudStore{});
        return;
    }
    switch (cloudKind()) {
    case CloudKind::editorFile:
        bootEditor();
        return;
    case CloudKind::keyValueStore:
        bootKeyValueStore();
        return;
    case CloudKind::gameServices:
        bootGameServices();
        return;
    case CloudKind::none:
        break;
    }
    // Nothing would ever report here, and the player state's boot step waits for a report.
    TDebug::Log("[PlatformSpecificCloudSave] No platform cloud on this platform");
    cloudStoreDidChange(CloudStore{});
}

void PlatformSpecificCloudSave::bootEditor() {
    TDebug::LogSeaFoam("[PlatformSpecificCloudSave] Bootstrapping EDITOR");
    later(editorLoginDelay, [] {
        TDebug::LogOrange("STARTING LOGIN FROM BOOTSTRAP");
        instance().loadForEditor();
    });
}

void PlatformSpecificCloudSave::bootKeyValueStore() {
    TDebug::Log("[PlatformSpecificCloudSave] Bootstrapping iCloud");
    TiOSCloudKeystore* bridge = TiOSCloudKeystore::startCloudKeystore();
    if (bridge == nullptr) {
        TDebug::LogWarning("[PlatformSpecificCloudSave] No iCloud bridge; the cloud stays empty.");
        cloudStoreDidChange(CloudStore{});
        return;
    }
    // Looks the front up at each report instead of capturing this, so a report after
    // destroyInstance() finds no front and is dropped.
    bridge->storeDidChangeAction = [](std::optional<CloudStore> store) {
        if (sharedInstance()) sharedInstance()->cloudStoreDidChange(std::move(store));
    };
}

void PlatformSpecificCloudSave::bootGameServices() {
    TDebug::Log("[PlatformSpecificCloudSave] Bootstrapping GPGS");
    // Report at once so the boot goes on without waiting for sign-in and the network.
    cloudStoreDidChange(CloudStore{});
    // The saver is made after the empty report, so listeners to that first notification see a
    // booted cloud for which canUpload() still refuses. What the saver reports later replaces the
    // empty contents.
    savedGames = savedGamesChoice();
    if (savedGames == nullptr)
        savedGames = std::make_shared<platform::FolderSavedGames>(
            std::filesystem::path(SystemHelper::documentsDirectory()) / "savedgames");
    PlatformSpecificCloudSave* self = this;
    gpgsSaver = std::make_unique<GPGSCloudSave>(*savedGames, [self](CloudStore store) {
        // The saver dies with this front, and its answers with the saver.
        self->cloudStoreDidChange(std::move(store));
    });
}

void PlatformSpecificCloudSave::later(float delay, std::function<void()> action) {
    PlatformSpecificCloudSave* expected = this;
    auto guarded = [expected, action = std::move(action)] {
        // A front replaced meanwhile (only tests do that) takes no late call of its predecessor.
        if (sharedInstance().get() == expected) action();
    };
    // The configuration controller is the preferred host, but only while its object is active;
    // otherwise a separate object is made once, kept across scene loads and used again. With
    // neither an engine nor an earlier host, the action runs at the end of this function.
    engine::Component* host = ConfigurationController::instanceIfPresent();
    if (host == nullptr || !host->gameObject()->activeInHierarchy()) {
        if (hostHandle().get() == nullptr && engine::Engine::current() != nullptr) {
            auto* object = engine::GameObject::create("PlatformSpecificCloudSave");
            object->setDontDestroyOnLoad(true);
            hostHandle() = object->addComponent<CloudSaveHost>();
        }
        host = hostHandle().get();
    }
    // A delay of 0.001 or less counts as done even when playAfterDelay() returns false, so the
    // action does not run twice; at 0.25 a false return falls through to the direct call below.
    if (host != nullptr && (AnimationHelper::playAfterDelay(host, delay, guarded) || delay <= 0.001f))
        return; // waiting, or already ran at once
    TDebug::LogError("[PlatformSpecificCloudSave] No object to wait on; going on at once.");
    guarded();
}

// ---- reports ----

void PlatformSpecificCloudSave::cloudStoreDidChange(std::optional<CloudStore> theStore) {
    // Each report replaces the whole contents instead of merging, so a key missing from the new
    // store is gone, and a report without a store leaves the contents empty.
    cloudStore.clear();
    if (theStore) {
        TDebug::Log("[PlatformSpecificCloudSave] cloudStoreDidChange: " + std::to_string(theStore->size()));
        // Keys are folded to lower case to match stringForKey(): "GameID" is stored as "gameid".
        // Keys that differ only in case share one entry, and the last one visited wins.
        for (auto& [key, value] : *theStore)
            cloudStore[lowered(key)] = std::move(value);
    }
    // The action may replace itself (the first one does): call a copy.
    UpdateAction action = cloudDidUpdateAction;
    if (action) {
        // A std::exception from the action is caught so that the flag and the notification below
        // still follow; otherwise the boot would stay unfinished.
        try {
            action();
        } catch (const std::exception& failure) {
            TDebug::LogError(std::string("[PlatformSpecificCloudSave] The cloud update failed: ") +
                             failure.what());
        }
    }
    cloudHasBooted = true;
    NotificationServer::instance().postNotification(kCloudStoreDidUpdateNotification);
}

// A key whose value is JSON null is listed too, although stringForKey() gives nothing for it, so a
// listed key does not promise a text.
std::vector<std::string> PlatformSpecificCloudSave::cloudKeys() const {
    std::vector<std::string> keys;
    keys.reserve(cloudStore.size());
    for (const auto& [key, value] : cloudStore)
        keys.push_back(key);
    return keys;
}

std::optional<std::string> PlatformSpecificCloudSave::stringForKey(std::string_view key) const {
    auto found = cloudStore.find(lowered(key));
    if (found == cloudStore.end()) return std::nullopt;
    if (found->second.is_null()) {
        TDebug::LogOrange("NULL VALUE FOR: " + std::string(key));
        return std::nullopt;
    }
    return CloudStoreJson::textOf(found->second);
}

// Where the value lands depends on the kind: the editor kind changes cloudStore at once and
// reaches the file with saveToCloud(), while game services hand it to the saver and leave
// cloudStore untouched here. Before the first report the call does nothing.
void PlatformSpecificCloudSave::setString(std::string_view key, std::optional<std::string_view> theValue) {
    if (!cloudHasBooted) return;
    switch (cloudKind()) {
    case CloudKind::gameServices:
        if (gpgsSaver) gpgsSaver->setCloudString(key, theValue);
        return;
    case CloudKind::editorFile:
        // A missing value is stored as JSON null, which keeps the key but reads back as nothing;
        // it does not erase the entry.
        cloudStore[std::string(key)] = theValue ? nlohmann::json(std::string(*theValue)) : nlohmann::json();
        return;
    case CloudKind::keyValueStore:
    case CloudKind::none:
        return;
    }
}

// ---- upload ----

bool PlatformSpecificCloudSave::canUpload(std::string* whyNot) const {
    auto no = [whyNot](const char* reason) {
        if (whyNot != nullptr) *whyNot = reason;
        return false;
    };
    if (!cloudHasBooted) return no("the cloud has not reported yet");
    switch (cloudKind()) {
    case CloudKind::gameServices:
        return gpgsSaver ? true : no("the saved-games client is not running");
    case CloudKind::editorFile:
        return true;
    case CloudKind::keyValueStore:
        return no("the iCloud store is only read");
    case CloudKind::none:
        return no("this platform has no cloud");
    }
    return no("this platform has no cloud");
}

void PlatformSpecificCloudSave::saveToCloud() {
    if (!cloudHasBooted) return;
    TDebug::LogLtBlue("[PlatformSpecificCloudSave] saveToCloud");
    switch (cloudKind()) {
    case CloudKind::keyValueStore:
        TDebug::LogLtBlue("[PlatformSpecificCloudSave] saveToCloud iOS/tvOS: nothing to do here.");
        return;
    case CloudKind::gameServices:
        TDebug::LogLtBlue("[PlatformSpecificCloudSave] saveToCloud Google: " +
                          (gpgsSaver ? gpgsSaver->toString() : std::string("none")));
        if (gpgsSaver) gpgsSaver->saveCloudStore();
        return;
    case CloudKind::editorFile: {
        const std::string path = editorFilePath();
        TDebug::LogLtBlue("[PlatformSpecificCloudSave] saveToCloud Editor: " + path);
        if (!SystemHelper::saveStringToFile(CloudStoreJson::encodeObject(cloudStore), path))
            TDebug::LogError("[PlatformSpecificCloudSave] saveToCloud Editor: could not write " + path);
        return;
    }
    case CloudKind::none:
        return;
    }
}

// Ends in one report whatever the file holds: a missing or empty file reports an empty store, and
// a text that does not decode reports none, which also leaves the contents empty. The boot
// therefore goes on with a bad file too.
void PlatformSpecificCloudSave::loadForEditor() {
    cloudStore.clear();
    const std::string path = editorFilePath();
    std::optional<std::string> text = SystemHelper::stringWithContentsOfFile(path);
    if (text && !text->empty()) {
        std::optional<CloudStore> decoded = CloudStoreJson::decodeObject(*text);
        if (!decoded)
            TDebug::LogWarning("[PlatformSpecificCloudSave] " + path + " is not a JSON object; ignoring it.");
        TDebug::Log("[PlatformSpecificCloudSave] loadForEditor: " + path);
        cloudStoreDidChange(std::move(decoded));
        return;
    }
    cloudStoreDidChange(CloudStore{});
}

// ---- maintenance ----

void PlatformSpecificCloudSave::forceRefresh() {
    TDebug::LogLtBlue("[PlatformSpecificCloudSave] forceRefresh");
    const CloudKind kind = cloudKind();
    if (kind == CloudKind::keyValueStore) {
        TDebug::LogLtBlue("[PlatformSpecificCloudSave] forceRefresh - iOS/tvOS");
        return;
    }
    if (kind == CloudKind::editorFile) {
        TDebug::LogLtBlue("[PlatformSpecificCloudSave] forceRefresh - Editor");
        // Only the editor kind reads again: after a quarter of a second the file replaces the
        // contents, and values set but not yet saved go with them.
        later(0.25f, [] { instance().loadForEditor(); });
    }
}

// Removes the editor file only; the contents in memory stay and no report goes out.
void PlatformSpecificCloudSave::clearCloud() {
    if (!cloudHasBooted || cloudKind() != CloudKind::editorFile) return;
    const std::string path = editorFilePath();
    std::error_code error;
    if (std::filesystem::exists(path, error)) SystemHelper::removeFileAtPath(path);
}

// Covers game services as well, unlike clearCloud(); for the editor kind it too leaves the
// contents in memory.
void PlatformSpecificCloudSave::deleteAll() {
    if (!cloudHasBooted) return;
    TDebug::Log("[PlatformSpecificCloudSave] deleteAll!");
    switch (cloudKind()) {
    case CloudKind::gameServices:
        if (gpgsSaver) gpgsSaver->clearCloudStore();
        return;
    case CloudKind::editorFile: {
        const std::string path = editorFilePath();
        std::error_code error;
        if (std::filesystem::exists(path, error)) SystemHelper::removeFileAtPath(path);
        return;
    }
    case CloudKind::keyValueStore:
    case CloudKind::none:
        return;
    }
}

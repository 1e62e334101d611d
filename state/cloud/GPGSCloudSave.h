#pragma once
// The game services' saved-game client behind the cloud front: signs in, reads the saved game
// "gpgs_save_tarvel" once and reports its map, keeps the values set since, and writes them back
// on upload. Every answer of the service arrives on a later frame; an answer that comes after this
// client has gone is dropped.
//
// The cloud copy is never written before it has been read once: a write made while the first read
// is still on its way, or after it failed, would replace a save the player has not yet been
// offered. An upload in that state reads first.

#include "platform/cloud/SavedGames.h"
#include "state/cloud/CloudStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class GPGSCloudSave {
public:
    using StoreDidChange = std::function<void(CloudStore)>;

    static constexpr std::string_view saveGameName = "gpgs_save_tarvel";
    // Every write sets the played time to this constant.
    static constexpr std::chrono::milliseconds playedTime{97'000};

    GPGSCloudSave(platform::SavedGames& service, StoreDidChange storeDidChange);
    ~GPGSCloudSave();
    GPGSCloudSave(const GPGSCloudSave&) = delete;
    GPGSCloudSave& operator=(const GPGSCloudSave&) = delete;

    bool playerIsAuthenticated() const;
    void loginSuccess();
    void loginFail();
    void requestCloudStore();
    void openGame(platform::SavedGames::OpenAnswer callback);
    void setCloudString(std::optional<std::string_view> cloudKey,
                        std::optional<std::string_view> cloudString);
    void saveCloudStore();
    void SaveGame(const std::shared_ptr<platform::SavedGame>& game);
    void OnSavedGameWritten(platform::SavedGameStatus status,
                            const std::shared_ptr<platform::SavedGame>& game);
    void LoadGameData(const std::shared_ptr<platform::SavedGame>& game);
    void OnSavedGameDataRead(platform::SavedGameStatus status, const std::vector<uint8_t>& byteArray);
    void cloudStoreDidOpenForReading(platform::SavedGameStatus status,
                                     std::shared_ptr<platform::SavedGame> game);
    void cloudStoreDidOpenForWriting(platform::SavedGameStatus status,
                                     std::shared_ptr<platform::SavedGame> game);
    void clearCloudStore();

    std::string toString() const;
    const CloudStore& cache() const { return cloudStoreCache; }
    bool hasReadCloud() const { return cloudWasRead; }

    StoreDidChange storeDidChangeAction;

private:
    // Wraps an answer so it is dropped once this client is gone.
    template <class... Args> std::function<void(Args...)> whileAlive(void (GPGSCloudSave::*member)(Args...));
    void report(CloudStore store);

    platform::SavedGames& service;
    CloudStore cloudStoreCache;
    std::shared_ptr<platform::SavedGame> theSaveGame;
    bool cloudWasRead = false;
    bool readInFlight = false;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

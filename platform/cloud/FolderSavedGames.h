#pragma once
// The desktop sandbox of the game services' saved games: a local player who is always signed in,
// and each saved game as "<name>.data" (its bytes) and "<name>.meta" (played milliseconds, then
// the description) in one folder. Writes go through a temporary file and a rename, so a crash
// leaves the previous bytes. Answers come on a later frame.

#include "platform/cloud/SavedGames.h"

#include <filesystem>

namespace platform {

class FolderSavedGames : public SavedGames {
public:
    explicit FolderSavedGames(std::filesystem::path folder);

    void configure(bool enableSavedGames) override { savedGamesEnabled = enableSavedGames; }
    void initialize() override {}
    void activate() override {}
    void setDebugLog(bool on) override { debugLog = on; }

    void authenticate(SignInAnswer answer) override;
    bool isAuthenticated() const override { return signedIn; }

    void open(std::string_view name, OpenAnswer answer) override;
    void read(std::shared_ptr<SavedGame> game, ReadAnswer answer) override;
    void commit(std::shared_ptr<SavedGame> game, SavedGameMetadataUpdate update, std::vector<uint8_t> bytes,
                CommitAnswer answer) override;

    const std::filesystem::path& folder() const { return root; }
    // Names are plain file names: letters, digits, '.', '_' and '-', not starting with '.'.
    static bool isValidName(std::string_view name);

private:
    std::filesystem::path dataPath(const std::string& name) const { return root / (name + ".data"); }
    std::filesystem::path metaPath(const std::string& name) const { return root / (name + ".meta"); }

    std::filesystem::path root;
    bool savedGamesEnabled = false;
    bool debugLog = false;
    bool signedIn = false;
};

} // namespace platform

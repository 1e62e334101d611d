#pragma once
// Saved games for tests: every call is recorded and answered, on a later frame like the real
// thing, with the outcome the test scripted. The one saved game's bytes live in memory; a
// successful commit replaces them.

#include "platform/cloud/SavedGames.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class RecordingSavedGames : public SavedGames {
public:
    struct Commit {
        std::string name;
        SavedGameMetadataUpdate update;
        std::vector<uint8_t> bytes;
    };

    // Script.
    bool alreadySignedIn = false;
    bool signInSucceeds = true;
    std::optional<std::string> setUpFailure; // initialize() throws this
    SavedGameStatus openStatus = SavedGameStatus::Success;
    SavedGameStatus readStatus = SavedGameStatus::Success;
    SavedGameStatus commitStatus = SavedGameStatus::Success;
    std::vector<uint8_t> storedBytes;
    void storeText(std::string_view text) { storedBytes.assign(text.begin(), text.end()); }
    std::string storedText() const { return std::string(storedBytes.begin(), storedBytes.end()); }

    // Record.
    std::vector<std::string> calls;
    std::vector<Commit> commits;
    bool debugLogOn = false;
    int callsNamed(std::string_view name) const;

    void configure(bool enableSavedGames) override;
    void initialize() override;
    void activate() override;
    void setDebugLog(bool on) override;
    void authenticate(SignInAnswer answer) override;
    bool isAuthenticated() const override { return signedIn || alreadySignedIn; }
    void open(std::string_view name, OpenAnswer answer) override;
    void read(std::shared_ptr<SavedGame> game, ReadAnswer answer) override;
    void commit(std::shared_ptr<SavedGame> game, SavedGameMetadataUpdate update, std::vector<uint8_t> bytes,
                CommitAnswer answer) override;

private:
    bool signedIn = false;
};

} // namespace platform

#pragma once
// The game services' saved games: sign-in and named saved games of bytes with a little metadata.
// Every answer arrives on the main thread on a later frame (LaterFrame), never inside the call.
// The desktop build keeps them in a folder (FolderSavedGames); tests script them
// (RecordingSavedGames).

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

std::string_view savedGameStatusName(SavedGameStatus status);

// An opened saved game. Committing an update closes it; writing again needs a new open.
class SavedGame {
public:
    SavedGame(std::string name, bool open, std::chrono::milliseconds playedTime, std::string description)
        : name_(std::move(name)), open_(open), playedTime_(playedTime), description_(std::move(description)) {
    }

    const std::string& name() const { return name_; }
    bool isOpen() const { return open_; }
    std::chrono::milliseconds playedTime() const { return playedTime_; }
    const std::string& description() const { return description_; }
    void close() { open_ = false; }

private:
    std::string name_;
    bool open_;
    std::chrono::milliseconds playedTime_;
    std::string description_;
};

struct SavedGameMetadataUpdate {
    std::chrono::milliseconds playedTime{0};
    std::string description;
};

class SavedGames {
public:
    using SignInAnswer = std::function<void(bool signedIn)>;
    using OpenAnswer = std::function<void(SavedGameStatus, std::shared_ptr<SavedGame>)>;
    using ReadAnswer = std::function<void(SavedGameStatus, std::vector<uint8_t>)>;
    using CommitAnswer = std::function<void(SavedGameStatus, std::shared_ptr<SavedGame>)>;

    virtual ~SavedGames() = default;

    // Client set-up, in this order before signing in. May throw on a broken set-up.
    virtual void configure(bool enableSavedGames) = 0;
    virtual void initialize() = 0;
    virtual void activate() = 0;
    virtual void setDebugLog(bool on) = 0;

    virtual void authenticate(SignInAnswer answer) = 0;
    virtual bool isAuthenticated() const = 0;

    // Opens (or makes) the named saved game, from the local copy when there is one; a conflict
    // between copies is settled by the service in favour of the base version.
    virtual void open(std::string_view name, OpenAnswer answer) = 0;
    virtual void read(std::shared_ptr<SavedGame> game, ReadAnswer answer) = 0;
    virtual void commit(std::shared_ptr<SavedGame> game, SavedGameMetadataUpdate update,
                        std::vector<uint8_t> bytes, CommitAnswer answer) = 0;
};

} // namespace platform

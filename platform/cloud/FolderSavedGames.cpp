/*
 * Keeps each saved game as a data file and a small text side file in one folder. Callers sign in
 * first, open a game by name, then read or commit through the object they were given; a commit
 * closes it, so the next one needs a fresh open. The file work happens inside the call, and only
 * the finished status and result wait for the later frame.
 */
#include "platform/cloud/FolderSavedGames.h"

#include "engine/core/Log.h"
#include "platform/cloud/LaterFrame.h"
#include "platform/files/WholeFile.h"

#include <sstream>
#include <system_error>

namespace platform {
namespace {

// Counted without the extension: a name of 100 characters makes a file name of 105.
constexpr size_t kMaxNameLength = 100;

} // namespace

FolderSavedGames::FolderSavedGames(std::filesystem::path folder) : root(std::move(folder)) {}

// Without separators and a leading dot a name cannot point outside the folder: "slot_1.bak"
// passes, while "a/b", ".." and ".slot" are refused.
bool FolderSavedGames::isValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

void FolderSavedGames::authenticate(SignInAnswer answer) {
    // Takes effect at once, so open() works even before the answer arrives.
    signedIn = true;
    if (answer) LaterFrame::post([answer] { answer(true); });
}

void FolderSavedGames::open(std::string_view name, OpenAnswer answer) {
    // Opening changes nothing on disk, so without a receiver there is nothing to do.
    if (!answer) return;
    std::string theName(name);
    SavedGameStatus status = SavedGameStatus::Success;
    std::shared_ptr<SavedGame> game;
    // Sign-in is checked first: a bad name from a player not signed in gives AuthenticationError,
    // not BadInputError.
    if (!signedIn)
        status = SavedGameStatus::AuthenticationError;
    else if (!savedGamesEnabled || !isValidName(theName))
        status = SavedGameStatus::BadInputError;
    else {
        long long playedMillis = 0;
        std::string description;
        std::string meta;
        // A game never saved has no side file; it still opens with Success, zero played time and
        // an empty description.
        if (readWholeFile(metaPath(theName), meta)) {
            std::istringstream lines(meta);
            std::string first;
            std::getline(lines, first);
            try {
                // A side file of "61000" and "Cave" gives 61 seconds and that description. stoll
                // throws on an empty line, on text without a leading number and on overflow.
                playedMillis = std::stoll(first);
            } catch (...) {
                playedMillis = 0; // a damaged side file only loses the played time
            }
            std::getline(lines, description);
        }
        game =
            std::make_shared<SavedGame>(theName, true, std::chrono::milliseconds(playedMillis), description);
        if (debugLog) engine::Log::info("[FolderSavedGames] open " + theName);
    }
    LaterFrame::post([answer, status, game] { answer(status, game); });
}

void FolderSavedGames::read(std::shared_ptr<SavedGame> game, ReadAnswer answer) {
    if (!answer) return;
    SavedGameStatus status = SavedGameStatus::Success;
    std::vector<uint8_t> bytes;
    if (!signedIn)
        status = SavedGameStatus::AuthenticationError;
    else if (game == nullptr || !game->isOpen())
        status = SavedGameStatus::BadInputError;
    else {
        std::error_code error;
        const auto path = dataPath(game->name());
        // No data file yet means Success with no bytes, which is how a caller sees a new game. A
        // file that exists but cannot be read is InternalError.
        if (std::filesystem::exists(path, error)) {
            std::string content;
            if (readWholeFile(path, content))
                bytes.assign(content.begin(), content.end());
            else
                status = SavedGameStatus::InternalError;
        }
    }
    LaterFrame::post(
        [answer, status, bytes = std::move(bytes)]() mutable { answer(status, std::move(bytes)); });
}

void FolderSavedGames::commit(std::shared_ptr<SavedGame> game, SavedGameMetadataUpdate update,
                              std::vector<uint8_t> bytes, CommitAnswer answer) {
    SavedGameStatus status = SavedGameStatus::Success;
    std::shared_ptr<SavedGame> written;
    if (!signedIn)
        status = SavedGameStatus::AuthenticationError;
    else if (game == nullptr || !game->isOpen())
        status = SavedGameStatus::BadInputError;
    else {
        const std::string& name = game->name();
        std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // Line feeds would end the description early in the side file.
        std::string description = update.description;
        // "Cave\nEast" is stored as "Cave East", and the metadata handed back carries this cleaned
        // text too.
        for (char& c : description)
            if (c == '\n' || c == '\r') c = ' ';
        const std::string meta = std::to_string(update.playedTime.count()) + "\n" + description + "\n";
        // The side file is attempted only after the data was replaced, so a failed data write
        // leaves the old description in place.
        if (replaceWholeFile(dataPath(name), data) && replaceWholeFile(metaPath(name), meta))
            written = std::make_shared<SavedGame>(name, false, update.playedTime, description);
        else
            status = SavedGameStatus::InternalError;
        // Closed after a failed write as well, so a retry has to open the game again.
        game->close();
        if (debugLog)
            engine::Log::info("[FolderSavedGames] commit " + name + ": " +
                              std::string(savedGameStatusName(status)));
    }
    // Unlike open and read, a commit without a receiver still does its work.
    if (answer) LaterFrame::post([answer, status, written] { answer(status, written); });
}

} // namespace platform

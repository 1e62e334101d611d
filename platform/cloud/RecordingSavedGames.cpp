/*
 * Logs each call by name and answers with the status the test scripted, on a later frame when
 * there is a receiver. Bytes of a successful commit go into one buffer that later reads return,
 * whatever the game's name, so a test can save and load again. Sign-in is recorded but not
 * required by the other calls.
 */
#include "platform/cloud/RecordingSavedGames.h"

#include "platform/cloud/LaterFrame.h"

#include <stdexcept>

namespace platform {

// Compares the whole entry: after opening "slot1", "open:slot1" counts one and "open" counts none.
int RecordingSavedGames::callsNamed(std::string_view name) const {
    int count = 0;
    for (const auto& call : calls)
        count += call == name;
    return count;
}

void RecordingSavedGames::configure(bool enableSavedGames) {
    calls.push_back(enableSavedGames ? "configure:savedgames" : "configure");
}

void RecordingSavedGames::initialize() {
    // Logged before the scripted throw, so a failed set-up still shows in the list.
    calls.push_back("initialize");
    if (setUpFailure) throw std::runtime_error(*setUpFailure);
}

void RecordingSavedGames::activate() {
    calls.push_back("activate");
}

void RecordingSavedGames::setDebugLog(bool on) {
    calls.push_back("debuglog");
    debugLogOn = on;
}

void RecordingSavedGames::authenticate(SignInAnswer answer) {
    calls.push_back("authenticate");
    // The outcome is fixed at the call; changing the script before the answer arrives does not
    // alter it.
    const bool success = signInSucceeds;
    signedIn = success;
    if (answer) LaterFrame::post([answer, success] { answer(success); });
}

void RecordingSavedGames::open(std::string_view name, OpenAnswer answer) {
    calls.push_back("open:" + std::string(name));
    const SavedGameStatus status = openStatus;
    std::shared_ptr<SavedGame> game;
    // With any other scripted status the receiver gets a null game.
    if (status == SavedGameStatus::Success)
        game = std::make_shared<SavedGame>(std::string(name), true, std::chrono::milliseconds(0), "");
    if (answer) LaterFrame::post([answer, status, game] { answer(status, game); });
}

void RecordingSavedGames::read(std::shared_ptr<SavedGame> game, ReadAnswer answer) {
    calls.push_back("read");
    SavedGameStatus status = readStatus;
    // A missing or closed game overrides the scripted status, so misuse shows even when the script
    // says Success.
    if (game == nullptr || !game->isOpen()) status = SavedGameStatus::BadInputError;
    std::vector<uint8_t> bytes = status == SavedGameStatus::Success ? storedBytes : std::vector<uint8_t>{};
    if (answer)
        LaterFrame::post(
            [answer, status, bytes = std::move(bytes)]() mutable { answer(status, std::move(bytes)); });
}

void RecordingSavedGames::commit(std::shared_ptr<SavedGame> game, SavedGameMetadataUpdate update,
                                 std::vector<uint8_t> bytes, CommitAnswer answer) {
    calls.push_back("commit");
    SavedGameStatus status = commitStatus;
    // Checked before the game's name is used below, so a null game never reaches that code.
    if (game == nullptr || !game->isOpen()) status = SavedGameStatus::BadInputError;
    std::shared_ptr<SavedGame> written;
    if (status == SavedGameStatus::Success) {
        // Copies the bytes for the record first, because the next line moves them away. Only
        // successful commits land here, while the call list has the failed ones too.
        commits.push_back({game->name(), update, bytes});
        storedBytes = std::move(bytes);
        written = std::make_shared<SavedGame>(game->name(), false, update.playedTime, update.description);
    }
    // Closed whatever the status, so a second commit through the same object gets BadInputError.
    if (game != nullptr) game->close();
    if (answer) LaterFrame::post([answer, status, written] { answer(status, written); });
}

} // namespace platform

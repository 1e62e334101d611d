// The desktop sandbox of the saved games, and the later-frame delivery of platform answers.

#include "platform/cloud/FolderSavedGames.h"
#include "tests/state/StateFixture.h"

#include <fstream>

namespace statetest {
namespace {

using platform::FolderSavedGames;
using platform::SavedGame;
using platform::SavedGameStatus;

// Each sandbox made here works on the same folder under the test's documents, so a second sandbox
// finds what an earlier one committed.
class SandboxTest : public StateTest {
protected:
    // Leaves the sandbox ready for open, commit and read: configure comes first, then
    // authenticate, with no callback for the sign-in result.
    FolderSavedGames signedInSandbox() {
        FolderSavedGames sandbox(documents.file("savedgames"));
        sandbox.configure(true);
        sandbox.authenticate(nullptr);
        return sandbox;
    }
    // Turns the delayed answer into a return value. The callback writes to locals by reference, so
    // the single step() has to deliver it before the function returns; a refused open gives back
    // null. The status is copied only when the caller passed a pointer.
    std::shared_ptr<SavedGame> openNow(FolderSavedGames& sandbox, std::string_view name,
                                       SavedGameStatus* status = nullptr) {
        std::shared_ptr<SavedGame> game;
        sandbox.open(name, [&](SavedGameStatus s, std::shared_ptr<SavedGame> g) {
            if (status) *status = s;
            game = std::move(g);
        });
        step();
        return game;
    }
};

TEST_F(SandboxTest, AnswersComeOnALaterFrameNeverInsideTheCall) {
    step();
    FolderSavedGames sandbox = signedInSandbox();
    bool answered = false;
    sandbox.open("slot", [&](SavedGameStatus, std::shared_ptr<SavedGame>) { answered = true; });
    EXPECT_FALSE(answered);
    step();
    EXPECT_TRUE(answered);
}

TEST_F(SandboxTest, CommittedBytesSurviveANewSandboxAndCloseTheHandle) {
    step();
    {
        // The inner block ends this sandbox's life before the second one is built, so what is read
        // later must come from the folder.
        FolderSavedGames sandbox = signedInSandbox();
        auto game = openNow(sandbox, "gpgs_save_tarvel");
        ASSERT_TRUE(game && game->isOpen());
        // Starts at a value the test does not expect, so a callback that is never called fails the
        // check as well.
        SavedGameStatus committed = SavedGameStatus::InternalError;
        sandbox.commit(game, {std::chrono::seconds(97), "2026-03-01 12:00:00"}, {'{', '}'},
                       [&](SavedGameStatus s, std::shared_ptr<SavedGame>) { committed = s; });
        step();
        EXPECT_EQ(committed, SavedGameStatus::Success);
        EXPECT_FALSE(game->isOpen());

        SavedGameStatus again = SavedGameStatus::Success;
        // The first commit closed this handle, and a closed handle is bad input, even though the
        // sandbox is still signed in.
        sandbox.commit(game, {}, {'x'}, [&](SavedGameStatus s, std::shared_ptr<SavedGame>) { again = s; });
        step();
        EXPECT_EQ(again, SavedGameStatus::BadInputError);
    }
    FolderSavedGames later = signedInSandbox();
    auto reopened = openNow(later, "gpgs_save_tarvel");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->playedTime(), std::chrono::seconds(97));
    EXPECT_EQ(reopened->description(), "2026-03-01 12:00:00");
    std::vector<uint8_t> bytes;
    later.read(reopened, [&](SavedGameStatus, std::vector<uint8_t> b) { bytes = std::move(b); });
    step();
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'{', '}'}));
}

TEST_F(SandboxTest, NamesThatAreNoPlainFileNameAreRefused) {
    step();
    FolderSavedGames sandbox = signedInSandbox();
    for (std::string_view name : {"", "../escape", "a/b", ".hidden", "with space"}) {
        SCOPED_TRACE(std::string(name));
        // Success is the wrong answer here, so a missing callback cannot pass for a refusal.
        SavedGameStatus status = SavedGameStatus::Success;
        EXPECT_EQ(openNow(sandbox, name, &status), nullptr);
        EXPECT_EQ(status, SavedGameStatus::BadInputError);
    }
}

TEST_F(SandboxTest, DamagedSideFileOnlyLosesThePlayedTime) {
    step();
    // An ofstream creates no directories, so the folder has to exist before the side file is
    // written.
    std::filesystem::create_directories(documents.file("savedgames"));
    // The first line holds the played time and the second the description. The unreadable number
    // becomes 0 while "note" is still read. The temporary stream closes at the end of this
    // statement, so the text is on disk before the slot is opened.
    std::ofstream(documents.file("savedgames") + "/slot.meta") << "not a number\nnote\n";
    FolderSavedGames sandbox = signedInSandbox();
    auto game = openNow(sandbox, "slot");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->playedTime().count(), 0);
    EXPECT_EQ(game->description(), "note");
}

TEST_F(SandboxTest, SignedOutCallsAnswerAuthenticationError) {
    step();
    FolderSavedGames sandbox(documents.file("savedgames"));
    // Configured but not authenticated, so the missing sign-in is the only reason left for the
    // refusal.
    sandbox.configure(true);
    SavedGameStatus status = SavedGameStatus::Success;
    EXPECT_EQ(openNow(sandbox, "slot", &status), nullptr);
    EXPECT_EQ(status, SavedGameStatus::AuthenticationError);
}

} // namespace
} // namespace statetest

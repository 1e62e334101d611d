// The desktop's game services: sign-in, achievement progress and scores kept in one JSON file.

#include "platform/cloud/LaterFrame.h"
#include "platform/gameservices/JsonFileGameServices.h"
#include "tests/engine/AsUserWhoCannotRead.h"
#include "tests/engine/LogRecorder.h"
#include "tests/engine/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>

using platform::GameServices;
using platform::JsonFileGameServices;

namespace {

class JsonGameServicesTest : public ::testing::Test {
protected:
    std::string path() const { return folder.file("gameservices.json"); }
    // Makes one call, runs what is due once and returns the answer, or nullopt if none came. The
    // callback writes to a local of this method, so it must not be run after the return.
    std::optional<bool> answerOf(const std::function<void(GameServices::Done)>& call) {
        std::optional<bool> result;
        call([&](bool success) { result = success; });
        // This tests whether the optional is empty, not the answer inside it, so an early "false"
        // is caught too.
        EXPECT_FALSE(result) << "answers come on a later frame";
        platform::LaterFrame::runDue();
        return result;
    }

    enginetest::TempDir folder;
    enginetest::LogRecorder log;
};

} // namespace

TEST_F(JsonGameServicesTest, SignInProgressAndScoresLastAcrossRuns) {
    {
        JsonFileGameServices services(path());
        EXPECT_FALSE(services.isAuthenticated());
        // This has to come before the sign-in, since the refusal depends on being signed out.
        EXPECT_EQ(answerOf([&](auto done) { services.reportScore(5, "board", done); }), false)
            << "nothing is reported while signed out";
        EXPECT_EQ(answerOf([&](auto done) { services.authenticate(done); }), true);
        EXPECT_EQ(answerOf([&](auto done) { services.reportAchievementProgress("ach_a_1", 50, done); }),
                  true);
        // A lower value than the one stored still answers with success; it just doesn't replace
        // it. The scores 42 and 40 below follow the same rule.
        EXPECT_EQ(answerOf([&](auto done) { services.reportAchievementProgress("ach_a_1", 25, done); }),
                  true);
        EXPECT_EQ(answerOf([&](auto done) { services.reportScore(42, "board", done); }), true);
        EXPECT_EQ(answerOf([&](auto done) { services.reportScore(40, "board", done); }), true);
    }
    // The first object has gone with its scope, so everything read from here on comes from the
    // file.
    JsonFileGameServices again(path());
    EXPECT_TRUE(again.isAuthenticated());
    EXPECT_EQ(again.contents()["achievements"]["ach_a_1"], 50.0) << "the highest progress is kept";
    EXPECT_EQ(again.contents()["leaderboards"]["board"]["local-player"], 42) << "the best score is kept";
}

TEST_F(JsonGameServicesTest, ScoresLoadBestFirstWithRowsAddedByHand) {
    // The rows are out of order and one holds text instead of a number. That row is left out
    // without failing the load, and the others come back as 30, 12 and 7.
    std::ofstream(path()) << R"({"player": {"id": "local-player", "signedIn": true},
        "leaderboards": {"board": {"friend-a": 7, "local-player": 12, "friend-b": 30, "bad": "x"}}})";
    JsonFileGameServices services(path());
    std::vector<GameServices::Score> rows;
    bool loaded = false;
    services.loadScores("board", [&](bool success, std::vector<GameServices::Score> scores) {
        loaded = success;
        rows = std::move(scores);
    });
    platform::LaterFrame::runDue();
    EXPECT_TRUE(loaded);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].userId, "friend-b");
    EXPECT_EQ(rows[1].value, 12);
    EXPECT_EQ(rows[2].userId, "friend-a");
}

TEST_F(JsonGameServicesTest, AFileThatDoesNotReadIsKeptAsideAndTheServicesStartEmpty) {
    std::ofstream(path()) << "{not json";
    JsonFileGameServices services(path());
    EXPECT_FALSE(services.isAuthenticated());
    EXPECT_TRUE(std::filesystem::exists(path() + ".corrupt"));
    EXPECT_TRUE(log.contains(engine::LogType::Warning, "kept as gameservices.json.corrupt"));
    EXPECT_EQ(answerOf([&](auto done) { services.authenticate(done); }), true);
    // A fresh object reads the path again, which shows that saving works once the unreadable
    // content has been moved aside.
    EXPECT_TRUE(JsonFileGameServices(path()).isAuthenticated());
}

TEST_F(JsonGameServicesTest, AFileThatCannotBeReadIsLeftAsItIsAndLoadsOnceItCan) {
    {
        JsonFileGameServices services(path());
        answerOf([&](auto done) { services.authenticate(done); });
        answerOf([&](auto done) { services.reportAchievementProgress("ach_a_1", 60, done); });
    }
    auto bytesOf = [this] {
        std::ifstream in(path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string before = bytesOf();
    // Anyone may now create, rename or delete files in the folder. The folder's rights therefore
    // don't protect the file, and it survives only if the services leave it alone.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    // Mode 0 does not stop root from reading, which is why the check below runs as another user.
    ASSERT_EQ(::chmod(path().c_str(), 0), 0);

    // The findings come back as bits of a single int, so each can be checked by its own line
    // below; 7 means that all three held.
    enum { NamedFileAndWhy = 1, WritesRefused = 2, SaidWhy = 4 };
    const int seen = enginetest::asUserWhoCannotRead([this] {
        int bits = 0;
        enginetest::LogRecorder childLog;
        JsonFileGameServices services(path());
        if (childLog.contains(engine::LogType::Error, "Could not read " + path() + ": Permission denied"))
            bits |= NamedFileAndWhy;
        std::optional<bool> reported;
        services.authenticate(nullptr);
        services.reportAchievementProgress("ach_b_1", 100, [&](bool ok) { reported = ok; });
        platform::LaterFrame::runDue();
        // An empty optional is not equal to false, so a report that was never answered does not
        // count as refused.
        if (reported == false) bits |= WritesRefused;
        if (childLog.contains(engine::LogType::Error, "Not saving: " + path())) bits |= SaidWhy;
        return bits;
    });
    // This value means that the check did not take place, so it is ruled out before the bits are
    // read.
    ASSERT_NE(seen, enginetest::kCouldNotSwitchUser);
    EXPECT_TRUE(seen & NamedFileAndWhy) << "the log names the file and the reason";
    EXPECT_TRUE(seen & WritesRefused);
    EXPECT_TRUE(seen & SaidWhy);
    EXPECT_FALSE(std::filesystem::exists(path() + ".corrupt")) << "a file out of reach is not corrupt";

    struct stat info {};
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    // The mask drops the file type and leaves the permissions. They must still be zero, as set
    // above; a new file put in its place would normally have others.
    EXPECT_EQ(info.st_mode & 0777, 0u) << "the file was replaced";
    // The file must be readable again before its bytes can be compared with those saved at the
    // start.
    ASSERT_EQ(::chmod(path().c_str(), 0644), 0);
    EXPECT_EQ(bytesOf(), before);
    JsonFileGameServices again(path());
    EXPECT_TRUE(again.isAuthenticated());
    EXPECT_EQ(again.contents()["achievements"]["ach_a_1"], 60.0);
    // The refused progress must not turn up later either: the file holds what was saved before it
    // became unreadable and nothing from the failed attempt.
    EXPECT_FALSE(again.contents()["achievements"].contains("ach_b_1"));
}

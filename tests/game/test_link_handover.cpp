// A link opened while the game runs: the second copy hands it to the running one through the
// documents folder's link FIFO and quits, and the running copy redeems its code. The channel is
// the owner's alone and carries nothing but links.

#include "game/boot/LinkChannel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Tests the link FIFO at two levels. The first two tests work in one process: they open an Inbox
// on a temporary folder, send to it or write raw bytes, and compare what take() returns. The last
// one spawns real copies of the game that meet through a shared documents folder, and judges them
// by exit status and printed output. The same fixture supplies the folder and the FIFO's path at
// both levels, and a running copy has to be listening before a link can be delivered.
extern char** environ;

namespace fs = std::filesystem;
using linkchannel::Inbox;
using linkchannel::SendResult;

namespace {

// Gives each test a fresh folder named after the process id, so test processes running side by
// side don't meet in one FIFO. The folder is emptied before use because an earlier process may
// have had the same id.
class LinkChannelTest : public ::testing::Test {
protected:
    LinkChannelTest()
        : folder(fs::temp_directory_path() / ("snorvy-links-" + std::to_string(::getpid()))),
          fifo((folder / std::string(linkchannel::kFileName)).string()) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~LinkChannelTest() override {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    SendResult send(std::string_view link, std::string* failure = nullptr) {
        std::string why;
        const SendResult result = linkchannel::sendLink(folder.string(), link, 0, why);
        if (failure) *failure = why;
        return result;
    }
    // Writes raw bytes into the FIFO as any program of the user could.
    void writeRaw(const std::string& bytes) {
        // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody reads it, so an
        // Inbox must be open before this is called. A write that doesn't fit may be cut short,
        // hence the check on the byte count.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(fd);
    }

    // Must stay declared before fifo: members are initialised in declaration order, and fifo's
    // path is built from folder.
    fs::path folder;
    std::string fifo;
};

} // namespace

TEST_F(LinkChannelTest, OnlyWholePrintableLinksComeThroughInOrder) {
    EXPECT_EQ(send("snorvy://redeem?code=A"), SendResult::noRunningCopy) << "nobody listens yet";
    std::string failure;
    std::unique_ptr<Inbox> inbox = Inbox::open(folder.string(), failure);
    ASSERT_TRUE(inbox) << failure;
    struct stat st {};
    // lstat examines the path itself, so a symbolic link to a FIFO would not pass.
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the owner's alone";
    EXPECT_TRUE(inbox->take().empty());

    EXPECT_EQ(send("snorvy://redeem?code=ONE"), SendResult::sent);
    EXPECT_EQ(send("snorvy://redeem?code=TWO"), SendResult::sent);
    const std::string longest = "snorvy://redeem?code=" + std::string(linkchannel::kMaxLinkBytes - 21, 'L');
    EXPECT_EQ(send(longest), SendResult::sent);
    struct Refused {
        std::string text;
        const char* why;
    };
    const std::vector<Refused> refused = {
        {"", "nothing"},
        {"redeem?code=ABC", "no scheme"},
        {"-verboselogging yes", "a flag"},
        {"snorvy://redeem?code=A\tB", "a control character"},
        {"snorvy://redeem?code=A\nsnorvy://redeem?code=B", "two links in one"},
        {longest + "L", "one byte too long"},
    };
    for (const Refused& bad : refused)
        EXPECT_EQ(send(bad.text), SendResult::refused) << bad.why;
    // The three accepted links come out in sending order, and none of the refused texts left a
    // trace between them.
    EXPECT_EQ(inbox->take(),
              (std::vector<std::string>{"snorvy://redeem?code=ONE", "snorvy://redeem?code=TWO", longest}));

    // What other programs of the user might write: only the link lines are taken.
    writeRaw("not a link\n" + std::string(5000, 'x') + "snorvy://inside-an-overlong-line\n" +
             "snorvy://a\x01" + "b\n\nsnorvy://redeem?code=THREE\nsnorvy://unfinished");
    // The control character is written as a separate literal above because "\x01b" would be read
    // as one hexadecimal escape. The last link has no newline yet, so it is held back rather than
    // returned.
    EXPECT_EQ(inbox->take(), std::vector<std::string>{"snorvy://redeem?code=THREE"});
    writeRaw("?code=FOUR\n");
    EXPECT_EQ(inbox->take(), std::vector<std::string>{"snorvy://unfinished?code=FOUR"})
        << "a line may come in pieces";

    // Destroying the Inbox is what removes the FIFO, after which a sender again finds no running
    // copy.
    inbox.reset();
    EXPECT_FALSE(fs::exists(fifo)) << "the FIFO goes with the running copy";
    EXPECT_EQ(send("snorvy://redeem?code=A"), SendResult::noRunningCopy);
}

TEST_F(LinkChannelTest, TheSenderWritesOnlyIntoTheOwnersPrivateFifo) {
    std::string failure;
    // Something a killed copy or another program left at the FIFO's place is replaced.
    { std::ofstream(fifo) << "stale"; }
    std::unique_ptr<Inbox> inbox = Inbox::open(folder.string(), failure);
    ASSERT_TRUE(inbox) << failure;

    ASSERT_EQ(::chmod(fifo.c_str(), 0622), 0);
    EXPECT_EQ(send("snorvy://redeem?code=A", &failure), SendResult::refused) << "others could write to it";
    EXPECT_NE(failure.find("private FIFO"), std::string::npos) << failure;
    // The mode is put back so that the refusals that follow can't be due to it.
    ASSERT_EQ(::chmod(fifo.c_str(), 0600), 0);

    const std::string moved = fifo + ".moved";
    fs::rename(fifo, moved);
    { std::ofstream(fifo) << "a plain file"; }
    EXPECT_EQ(send("snorvy://redeem?code=A"), SendResult::refused) << "not a FIFO";
    fs::remove(fifo);
    // The link leads to the real FIFO, still private and still read by the inbox, so only the link
    // itself can be the reason for refusal.
    fs::create_symlink(moved, fifo);
    EXPECT_EQ(send("snorvy://redeem?code=A"), SendResult::refused) << "never through a link";
    // None of the three refused sends reached the inbox, which still holds the moved FIFO open.
    EXPECT_TRUE(inbox->take().empty());

    fs::remove(fifo);
    fs::create_directory(fifo);
    EXPECT_FALSE(Inbox::open(folder.string(), failure)) << "a folder of that name is left alone";
    EXPECT_TRUE(fs::is_directory(fifo));
}

// ---------------------------------------------------------------------------------------------
// Two real copies of the game

namespace {

// A copy of the game whose output is read on a thread of its own, so a chatty child never stalls
// on a full pipe.
class Child {
public:
    // The arguments are taken by value because argv points into their buffers, which must live
    // until posix_spawn returns. If the pipe or the spawn fails, pid_ is -1 and started() is
    // false.
    explicit Child(std::vector<std::string> arguments) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::string program = SNORVY_GAME;
        std::vector<char*> argv{program.data()};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        // The parent's write end is closed by now, so read returns 0 once the child's side is
        // closed too. Were it still open here, the loop would not end and joining the thread would
        // hang.
        reader_ = std::thread([this, fd = pipeEnds[0]] {
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
                std::lock_guard<std::mutex> lock(mutex_);
                output_.append(buffer, static_cast<size_t>(n));
            }
            ::close(fd);
        });
    }
    ~Child() {
        // A zero limit kills a child that is still running, so a test that stops early leaves no
        // game behind. The thread must be joined before the mutex and text it uses are destroyed.
        if (pid_ > 0) finish(0);
        if (reader_.joinable()) reader_.join();
    }
    bool started() const { return pid_ > 0; }
    void terminate() const { ::kill(pid_, SIGTERM); }
    // Returns a copy made under the lock, since the reader may be appending at that moment.
    std::string output() {
        std::lock_guard<std::mutex> lock(mutex_);
        return output_;
    }
    bool printed(const std::string& text) { return output().find(text) != std::string::npos; }
    bool waitFor(const std::string& text, int seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!printed(text) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Looks once more, so text that arrived during the last sleep still counts.
        return printed(text);
    }
    // The exit status; the child is killed when it has not ended within `seconds`.
    int finish(int seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= until) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pid_ = -1;
        // Joining here means the output is complete when finish returns, so checks made afterwards
        // miss nothing.
        if (reader_.joinable()) reader_.join();
        // A child ended by a signal gives 128 plus its number: SIGKILL, 9, gives 137, which can't
        // be confused with a normal exit of 0 or 3.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::string output_;
};

// Copies given the same documents folder share one FIFO, which is how the second finds the first.
std::vector<std::string> gameArguments(const fs::path& documents, std::vector<std::string> extra) {
    // Nothing leaves this machine: the time servers, the reachability probe and the support back
    // end are closed ports on it.
    std::vector<std::string> arguments{"--headless", "--documents-dir", documents.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    for (const char* item : {"-internet probe url", "http://127.0.0.1:9/generate_204", "-CloudTimeNTPServer1",
                             "127.0.0.1:9", "-CloudTimeNTPServer2", "127.0.0.1:9", "-CloudTimeNTPServer3",
                             "127.0.0.1:9", "-customer support url", "https://127.0.0.1:9/prod/redeem"})
        arguments.emplace_back(item);
    return arguments;
}

} // namespace

TEST_F(LinkChannelTest, ALinkOpenedWhileTheGameRunsIsRedeemedByTheRunningCopy) {
    // The checks below read the running copy's log lines, so it logs at every level.
    Child running(gameArguments(folder, {"--log-level", "all"}));
    ASSERT_TRUE(running.started());
    // The second copy starts only after this line appears, when the first has finished booting.
    ASSERT_TRUE(running.waitFor("[GameFlowController] finalBootStep", 50)) << running.output();

    Child second(gameArguments(folder, {"snorvy://redeem?code=ABC123"}));
    EXPECT_EQ(second.finish(30), 0) << second.output();
    EXPECT_TRUE(second.printed("went to the copy of the game already running")) << second.output();
    EXPECT_FALSE(second.printed("[BOOT]")) << "the second copy boots nothing";

    EXPECT_TRUE(running.waitFor("[CodeRedeemController] Sending request to: https://127.0.0.1:9/prod/redeem "
                                "for the code AB... (6 characters)",
                                20))
        << running.output();
    EXPECT_TRUE(running.printed("[DesktopLinkHandover] A link was opened while the game runs"));
    // ABC123 may appear only as "AB... (6 characters)"; the search covers everything the running
    // copy has printed so far.
    EXPECT_FALSE(running.printed("ABC123")) << "the code is only logged masked";

    // Without a link a second copy is still refused.
    Child third(gameArguments(folder, {"--frames", "10"}));
    EXPECT_EQ(third.finish(30), 3) << third.output();

    running.terminate();
    // Zero shows that the game handled SIGTERM and exited by itself; dying of the signal would
    // give 128 + 15 = 143.
    EXPECT_EQ(running.finish(30), 0) << running.output();
    EXPECT_FALSE(fs::exists(fifo));
}

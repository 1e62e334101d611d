// Save files the game cannot read, and things in the ring's place that are no files: each is
// named in the log with its reason, and none of them costs the player a save.

#include "state/save/PersistentStorage.h"
#include "state/save/SaveWorker.h"
#include "tests/state/StateFixture.h"

#include <fstream>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Makes real ring files for the tests to spoil, and reads them back as bytes so that an untouched
// file can be proved untouched.
class SaveFileFaultsTest : public statetest::StateTest {
protected:
    // Writes one ring file per value, so saveCounters(1, 3) leaves counter 3 in the newest. The
    // flush waits until the files are on disk, since the tests go on to change them directly. A
    // failed assertion here ends only this helper, not the calling test.
    void saveCounters(int from, int to) {
        auto store = std::make_unique<PersistentStorage>();
        store->setFilePath(stem());
        for (int i = from; i <= to; ++i) {
            store->setInt("counter", i);
            ASSERT_TRUE(store->save());
        }
        ASSERT_TRUE(store->flush());
    }
    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// What the process that cannot read the newest file saw, as bits of its exit code.
enum Seen { LoadedOlder = 1, NamedTheFile = 2, RefusedToSave = 4, SaidWhy = 8 };

// Reports through bits instead of test assertions because it may run in a forked child, whose
// failures would never reach the parent's results.
int loadAsUserWhoCannotRead(const std::string& stem, const std::string& unreadable) {
    int seen = 0;
    std::vector<std::string> errors;
    int token =
        engine::Log::addListener([&](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Error) errors.emplace_back(message);
        });
    {
        auto store = PersistentStorage::storageFromLocalFile(stem);
        // File 3 is the unreadable one, so a counter of 2 means that loading fell back to the next
        // newest.
        if (store->intForKey("counter", -1) == 2) seen |= LoadedOlder;
        for (const std::string& e : errors)
            if (e.find(unreadable) != std::string::npos && e.find("Permission denied") != std::string::npos)
                seen |= NamedTheFile;
        // Gives the store a change to save, so that a false result is a refusal and not a lack of
        // work.
        store->setInt("counter", 99);
        if (!store->save()) seen |= RefusedToSave;
        for (const std::string& e : errors)
            if (e.find("Not saving: " + unreadable) != std::string::npos) seen |= SaidWhy;
    }
    // The listener holds references to locals of this function and must go before they do.
    engine::Log::removeListener(token);
    return seen;
}

} // namespace

TEST_F(SaveFileFaultsTest, AnUnreadableNewestFileIsKeptNeverOutrankedAndHoldsSavingBack) {
    saveCounters(1, 3);
    const std::string newest = ringFile(3);
    const std::string before = bytesOf(newest);
    ASSERT_EQ(::chmod(newest.c_str(), 0), 0);
    // Loading clears the preferences when it finds no usable save. This one must survive, because
    // an older file still loads.
    engine::PlayerPrefs::setInt("TGG_sound_is_on", 0);

    int seen = 0;
    if (::geteuid() == 0) {
        // Root reads every file: the check runs as a user who cannot.
        ASSERT_EQ(::chmod(documents.path().c_str(), 0777), 0);
        // A fork copies only the calling thread. The child has no running save worker, so nothing
        // may be queued or half done at that moment.
        SaveWorker::shared().waitIdle();
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, so it runs neither the fixture's teardown nor exit
        // handlers on what it shares with the parent.
        if (child == 0) {
            // The group goes first, because after setuid the process may no longer change it. The
            // code 100 cannot be mistaken for a result, as the four bits add up to 15 at most.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
            ::_exit(loadAsUserWhoCannotRead(stem(), newest));
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 100) << "could not become another user";
        seen = WEXITSTATUS(status);
    } else {
        seen = loadAsUserWhoCannotRead(stem(), newest);
    }
    EXPECT_TRUE(seen & LoadedOlder) << "the newest readable save is played";
    EXPECT_TRUE(seen & NamedTheFile) << "the log names the file and the reason";
    EXPECT_TRUE(seen & RefusedToSave) << "no save may outrank the unreadable file";
    EXPECT_TRUE(seen & SaidWhy);
    EXPECT_TRUE(engine::PlayerPrefs::hasKey("TGG_sound_is_on")) << "preferences are not cleared";

    // Once the file can be read again, it is what loads.
    ASSERT_EQ(::chmod(newest.c_str(), 0644), 0);
    EXPECT_EQ(bytesOf(newest), before);
    EXPECT_EQ(PersistentStorage::storageFromLocalFile(stem())->intForKey("counter", -1), 3);
    // Still three files: the refused save left nothing behind.
    EXPECT_EQ(ringFileCount(), 3);
}

TEST_F(SaveFileFaultsTest, ThingsInTheRingsPlaceAreNamedWithTheirReason) {
    saveCounters(1, 1);
    // Opening a FIFO for reading normally blocks until a writer appears, so a loader that opened
    // it like a file would hang here.
    ASSERT_EQ(::mkfifo(ringFile(2).c_str(), 0644), 0);
    fs::create_symlink(ringFile(3, true), ringFile(3)); // a link to itself, through the other name
    fs::create_symlink(ringFile(3), ringFile(3, true));
    std::ofstream(ringFile(4)).close(); // zero length
    // A time one hour ahead makes the empty file the newest, so it is met before the good one in
    // slot 1.
    fs::last_write_time(ringFile(4), fs::file_time_type::clock::now() + std::chrono::hours(1));
    fs::create_directory(ringFile(5));

    auto store = PersistentStorage::storageFromLocalFile(stem());
    EXPECT_EQ(store->intForKey("counter", -1), 1);
    EXPECT_TRUE(log.contains(engine::LogType::Warning, ringFile(2) + ": a FIFO"));
    EXPECT_TRUE(log.contains(engine::LogType::Warning, ringFile(3) + ": a link that leads to no file"));
    EXPECT_TRUE(log.contains(engine::LogType::Warning, ringFile(5) + ": a folder"));
    EXPECT_TRUE(log.contains(engine::LogType::Error, ringFile(4) + " is empty"));

    // A checksum failure names its file too.
    saveCounters(7, 7);
    // Asks for the newest file instead of assuming a slot, since the ring is now crowded with
    // other things.
    const std::string damaged = PersistentStorage::lastUpdatedFile(stem());
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << "12\n";
    PersistentStorage::storageFromLocalFile(stem());
    EXPECT_TRUE(log.contains(engine::LogType::Error,
                             "Checksum comparison failed so am clearing content (" + damaged));
}

/*
 * Tests the preference stores: typed reads and writes, the JSON file behind them and the
 * PlayerPrefs facade. One suite runs the same contract on both stores; the rest deal with what
 * only a file can do, such as being corrupt, unreadable, half written or changed when the process
 * is killed. Many tests save through one store and read through a second on the same path, since a
 * new store can know only what is on disk. Changes also reach the file after a short delay without
 * save(), so some tests wait for them.
 */
#include "engine/core/PlayerPrefs.h"

#include "AsUserWhoCannotRead.h"
#include "LogRecorder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using engine::JsonFilePrefsStore;
using engine::LogType;
using engine::MemoryPrefsStore;
using engine::PlayerPrefs;
using engine::PrefsStore;
using enginetest::LogRecorder;
using enginetest::TempDir;

namespace {

// Read in binary so that comparisons see the exact bytes. A missing file gives an empty string,
// which the polling loop of the killed-session test relies on.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces any earlier content; the stream closes on return, so a store opened next sees the full
// text.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The store contract, run against the memory store and the file store alike.
class PrefsContract : public ::testing::TestWithParam<const char*> {
protected:
    // Picks the store by the test's parameter. The file store gets a path in the fixture's own
    // temporary folder, so it starts without a file.
    std::unique_ptr<PrefsStore> make() {
        if (std::string(GetParam()) == "memory") return std::make_unique<MemoryPrefsStore>();
        return std::make_unique<JsonFilePrefsStore>(dir.file("prefs.json"));
    }
    // A member, so the folder lasts as long as the test that uses the store.
    TempDir dir;
};

} // namespace

TEST_P(PrefsContract, TypedValuesAndMismatchedReads) {
    auto store = make();
    EXPECT_FALSE(store->hasKey("coins"));
    // A missing key gives the caller's default and is no error.
    EXPECT_EQ(store->getInt("coins", 7), 7);

    store->setInt("coins", 250);
    store->setFloat("volume", 0.75f);
    store->setString("name", "Snorvy");
    EXPECT_EQ(store->getInt("coins", 0), 250);
    EXPECT_FLOAT_EQ(store->getFloat("volume", 0.0f), 0.75f);
    EXPECT_EQ(store->getString("name", ""), "Snorvy");

    // Another type's reader sees the default, not a conversion.
    EXPECT_EQ(store->getFloat("coins", -1.0f), -1.0f);
    EXPECT_EQ(store->getString("coins", "none"), "none");
    EXPECT_EQ(store->getInt("volume", -1), -1);
    EXPECT_EQ(store->getInt("name", -1), -1);
    // The mismatched reads left the entry in place: it is neither dropped nor converted.
    EXPECT_TRUE(store->hasKey("coins"));

    // Writing with another type replaces value and type.
    store->setString("coins", "lots");
    EXPECT_EQ(store->getInt("coins", -1), -1);
    EXPECT_EQ(store->getString("coins", ""), "lots");

    store->deleteKey("coins");
    // Deleting a key that does not exist is allowed and leaves the others alone.
    store->deleteKey("never-there");
    EXPECT_FALSE(store->hasKey("coins"));
    EXPECT_TRUE(store->hasKey("name"));
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("name"));
    EXPECT_FALSE(store->hasKey("volume"));
    // An empty store can be saved too, and the memory store must report success though it has no
    // file.
    EXPECT_TRUE(store->save());
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefsContract, ::testing::Values("memory", "file"));

TEST(JsonFilePrefsStore, RoundTripsEveryValueThroughTheFile) {
    TempDir dir;
    const std::string path = dir.file("nested/folder/prefs.json");
    // Holds two-byte and three-byte UTF-8 sequences, quotes, a newline, a tab and a final
    // backslash, which JSON has to escape and restore.
    const std::string unicode = "Sn\xc3\xb6rvy \xe2\x9a\x94 \"quoted\"\n\ttabbed\\";
    {
        // Lives in its own block, so the store is gone before the file is loaded again.
        JsonFilePrefsStore store(path);
        store.setInt("max", INT_MAX);
        store.setInt("min", INT_MIN);
        store.setInt("zero", 0);
        store.setFloat("tenth", 0.1f);
        // Close to the smallest normal float, where printing with too few digits would change the
        // value.
        store.setFloat("tiny", 1e-38f);
        store.setFloat("big", -3.4e38f);
        // JSON has no numbers for NaN or the infinities, so the store needs another way to write
        // them and must still return them as floats.
        store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.setFloat("inf", std::numeric_limits<float>::infinity());
        store.setFloat("ninf", -std::numeric_limits<float>::infinity());
        store.setString("unicode", unicode);
        store.setString("empty", "");
        store.setString("key with spaces/and.dots", "ok");
        ASSERT_TRUE(store.save()) << "the parent folders are created";
    }
    JsonFilePrefsStore loaded(path);
    EXPECT_EQ(loaded.getInt("max", 0), INT_MAX);
    EXPECT_EQ(loaded.getInt("min", 0), INT_MIN);
    // The default differs from the stored 0, so a lost entry could not pass as a match.
    EXPECT_EQ(loaded.getInt("zero", 5), 0);
    EXPECT_EQ(loaded.getFloat("tenth", 0.0f), 0.1f) << "floats come back bit for bit";
    EXPECT_EQ(loaded.getFloat("tiny", 0.0f), 1e-38f);
    EXPECT_EQ(loaded.getFloat("big", 0.0f), -3.4e38f);
    EXPECT_TRUE(std::isnan(loaded.getFloat("nan", 0.0f)));
    EXPECT_EQ(loaded.getFloat("inf", 0.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(loaded.getFloat("ninf", 0.0f), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(loaded.getString("unicode", ""), unicode);
    // An empty string is a stored value, distinct from a missing key.
    EXPECT_TRUE(loaded.hasKey("empty"));
    EXPECT_EQ(loaded.getString("empty", "x"), "");
    EXPECT_EQ(loaded.getString("key with spaces/and.dots", ""), "ok");
    // Three ints, six floats and three strings; a higher count would mean that loading added
    // entries.
    EXPECT_EQ(loaded.values().size(), 12u);
}

TEST(JsonFilePrefsStore, SaveReplacesTheFileInOneStep) {
    TempDir dir;
    const std::string path = dir.file("prefs.json");
    JsonFilePrefsStore store(path);
    store.setInt("level", 1);
    ASSERT_TRUE(store.save());
    const std::string before = readFile(path);

    // A hard link keeps the old file's contents visible: a rename leaves them whole, writing in place
    // would not.
    const std::string witness = dir.file("witness.json");
    std::filesystem::create_hard_link(path, witness);
    // A temporary file left behind by an interrupted earlier save must not get in the way.
    writeFile(path + ".tmp", "half a fi");

    store.setInt("level", 2);
    ASSERT_TRUE(store.save());
    // The link still shows the old bytes, so the save put a new file under the name and did not
    // write into the old one. A crash halfway would leave the old file complete.
    EXPECT_EQ(readFile(witness), before);
    EXPECT_NE(readFile(path), before);
    // The temporary file was renamed into place, so none remains, not even the stale one.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_EQ(JsonFilePrefsStore(path).getInt("level", 0), 2);
}

TEST(JsonFilePrefsStore, FailedSaveReportsAndKeepsTheOldFile) {
    TempDir dir;
    const std::string path = dir.file("prefs.json");
    JsonFilePrefsStore store(path);
    store.setInt("level", 1);
    ASSERT_TRUE(store.save());
    // Kept to show that the failed save below changes no byte of the good file.
    const std::string before = readFile(path);

    // A folder where the temporary file should go makes the write fail, even for root.
    std::filesystem::create_directory(path + ".tmp");
    store.setInt("level", 2);
    LogRecorder log;
    // The caller learns of the failure from the return value, and the log carries the error as
    // well.
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(log.contains(LogType::Error, "[PlayerPrefs] could not write"));
    EXPECT_EQ(readFile(path), before);
}

TEST(JsonFilePrefsStore, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // An object cut off in the middle, valid JSON that is not an object, an empty file and bytes
    // that are not JSON. An empty file counts as corrupt, unlike a missing one.
    const char* corruptTexts[] = {"{\"level\": {\"t\": \"i\", \"v\": 3", "[1, 2, 3]", "", "\x89PNG\r\n"};
    for (const char* text : corruptTexts) {
        // Each text gets its own folder, so a copy set aside in one round cannot satisfy the check
        // of the next.
        TempDir dir;
        const std::string path = dir.file("prefs.json");
        writeFile(path, text);
        LogRecorder log;
        JsonFilePrefsStore store(path);
        EXPECT_EQ(log.count(LogType::Warning), 1) << text;
        EXPECT_TRUE(store.values().empty()) << text;
        // The original bytes are kept under another name, since the next save replaces the file
        // itself.
        EXPECT_EQ(readFile(path + ".corrupt"), text);

        store.setInt("level", 4);
        // Starting from a corrupt file does not block saving; the store works normally from here
        // on.
        ASSERT_TRUE(store.save());
        EXPECT_EQ(JsonFilePrefsStore(path).getInt("level", 0), 4);
    }
}

TEST(JsonFilePrefsStore, UnreadableEntriesAreSkippedAndTheRestKept) {
    TempDir dir;
    const std::string path = dir.file("prefs.json");
    // Each entry carries its type in "t" and its value in "v". The first two are valid and the
    // other seven each break in a different way: 99999999999 exceeds int's 2147483647, and 1e300
    // exceeds the largest float, about 3.4e38.
    writeFile(path, R"({
        "good": {"t": "i", "v": 12},
        "words": {"t": "s", "v": "hello"},
        "wrongValue": {"t": "i", "v": "twelve"},
        "tooBig": {"t": "i", "v": 99999999999},
        "floatAsInt": {"t": "i", "v": 1.5},
        "unknownType": {"t": "q", "v": 1},
        "bare": 5,
        "noValue": {"t": "f"},
        "hugeFloat": {"t": "f", "v": 1e300}
    })");
    LogRecorder log;
    JsonFilePrefsStore store(path);
    EXPECT_EQ(store.getInt("good", 0), 12);
    EXPECT_EQ(store.getString("words", ""), "hello");
    EXPECT_EQ(store.values().size(), 2u);
    // One warning for each of the seven bad entries, and one bad entry does not end the loading of
    // the rest.
    EXPECT_EQ(log.count(LogType::Warning), 7);
    EXPECT_TRUE(log.contains(LogType::Warning, "'tooBig'"));
    EXPECT_TRUE(std::filesystem::exists(path + ".corrupt")) << "skipped entries stay recoverable";
}

TEST(JsonFilePrefsStore, AFileThatCannotBeReadIsLeftAsItIsAndLoadsOnceItCan) {
    TempDir dir;
    const std::string path = dir.file("prefs.json");
    {
        JsonFilePrefsStore store(path);
        store.setString("deviceId", "device-from-last-week");
        store.setInt("TGG_sound_is_on", 0);
        ASSERT_TRUE(store.save());
    }
    const std::string before = readFile(path);
    // Open to everyone, so a store that tried to write over the file would manage to.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    // Mode 0 takes away every permission, so opening fails for an ordinary user while the file
    // still exists. Root would get past this, hence the switch of user below.
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);

    // Each value is a bit of its own, so the four findings fit in the one int the callback
    // returns, and all of them together make 15.
    enum { StartedEmpty = 1, NamedFileAndWhy = 2, RefusedToSave = 4, SaidWhy = 8 };
    const int seen = enginetest::asUserWhoCannotRead([&path] {
        int bits = 0;
        LogRecorder log;
        // The delay is cut to 10 ms so that a background write would be due well within the wait
        // below.
        JsonFilePrefsStore store(path, std::chrono::milliseconds(10));
        // heldBack() tells this state apart from a store that is empty because there was no file.
        if (store.values().empty() && store.heldBack()) bits |= StartedEmpty;
        if (log.contains(LogType::Error, "could not read '" + path + "': Permission denied"))
            bits |= NamedFileAndWhy;
        // A new session would make a new device id and change settings; none of it may land.
        store.setString("deviceId", "a-new-device");
        store.setInt("TGG_sound_is_on", 1);
        // Eight times the write delay: if the changes were going to reach the file on their own,
        // they would have done so by now.
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        if (!store.save()) bits |= RefusedToSave;
        if (log.contains(LogType::Error, "Not saving: '" + path + "'")) bits |= SaidWhy;
        return bits;
    });
    // Stops here if the user could not be switched, because the bits would then mean nothing.
    ASSERT_NE(seen, enginetest::kCouldNotSwitchUser);
    EXPECT_TRUE(seen & StartedEmpty);
    EXPECT_TRUE(seen & NamedFileAndWhy) << "the log names the file and the reason";
    EXPECT_TRUE(seen & RefusedToSave);
    EXPECT_TRUE(seen & SaidWhy);

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mode is still 0. A new file put in its place would normally have other permissions, even
    // if the text were the same.
    EXPECT_EQ(info.st_mode & 0777, 0u) << "the file was replaced";
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt")) << "a file out of reach is not corrupt";
    // Gives back read access, as when the cause has gone away; only then can the content be
    // compared and loaded.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(readFile(path), before);
    JsonFilePrefsStore again(path);
    EXPECT_EQ(again.getString("deviceId", ""), "device-from-last-week");
    // The default is 1 and so was the refused change, so 0 can only come from the old file.
    EXPECT_EQ(again.getInt("TGG_sound_is_on", 1), 0);
}

TEST(JsonFilePrefsStore, MissingFileStartsEmptyQuietly) {
    TempDir dir;
    LogRecorder log;
    JsonFilePrefsStore store(dir.file("prefs.json"));
    EXPECT_TRUE(store.values().empty());
    // A first start is normal, so it must log nothing.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("prefs.json"))) << "nothing is written before save";
}

TEST(JsonFilePrefsStore, AChangeReachesTheFileSoonWithoutASave) {
    TempDir dir;
    const std::string path = dir.file("prefs.json");
    // Opens a new store for every look, so the answer comes from the file and not from the memory
    // of the store under test.
    auto onDisk = [&path](const char* key) { return JsonFilePrefsStore(path).getString(key, "none"); };
    auto waitFor = [&](const char* key, const std::string& value) {
        // Polls up to 300 times with 10 ms pauses, about 3 seconds, and stops at the first match.
        // A slow machine gets time without making fast ones wait.
        for (int i = 0; i < 300 && onDisk(key) != value; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return onDisk(key);
    };
    JsonFilePrefsStore store(path, std::chrono::milliseconds(20));
    store.setString("language", "French");
    EXPECT_EQ(waitFor("language", "French"), "French");
    store.deleteKey("language");
    // A deletion is written in the background too, or the value would return in the next session.
    EXPECT_EQ(waitFor("language", "none"), "none");

    // A save at once supersedes the change still waiting, which never lands after it.
    store.setString("language", "Arabic");
    store.setString("language", "English");
    ASSERT_TRUE(store.save());
    // Five times the 20 ms delay, long enough for a write still waiting to show up and overwrite
    // the saved value.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(onDisk("language"), "English");
}

TEST(JsonFilePrefsStore, AChangeOutlivesAKilledSession) {
    TempDir dir;
    const std::string path = dir.file("prefs.json");
    // The child is a real second process, because a kill within the test's own would end the test
    // run. Both see the same folder, and the child ends without destructors, so it cannot remove
    // the folder.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Never destroyed: the session ends by SIGKILL, with no save on quit. Killed as soon as the
        // change is on disk, however long a loaded machine takes to write it; the parent sees the
        // file as the kill left it, so a change that never lands still fails.
        auto* store = new JsonFilePrefsStore(path, std::chrono::milliseconds(20));
        store->setInt("musicOn", 0);
        // A limit of 30 seconds keeps the child from waiting forever if the change never lands; it
        // is then killed all the same and the parent's check fails.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (readFile(path).find("musicOn") == std::string::npos &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    // Waits for the child to end, so the file can no longer change when it is read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the child died by a signal and did not leave through an ordinary exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    // The default is 1, so reading 0 proves that the change reached the disk.
    EXPECT_EQ(JsonFilePrefsStore(path).getInt("musicOn", 1), 0);
}

TEST(PlayerPrefs, FacadeUsesTheInstalledStore) {
    TempDir dir;
    const std::string path = dir.file("prefs.json");
    // The facade takes ownership of the store, and its static calls go to it from then on.
    PlayerPrefs::setStore(std::make_unique<JsonFilePrefsStore>(path));
    PlayerPrefs::setInt("level", 9);
    PlayerPrefs::setFloat("volume", 0.5f);
    PlayerPrefs::setString("name", "Snorvy");
    // Without a default argument, a missing key gives 0, 0.0 or an empty string by type.
    EXPECT_EQ(PlayerPrefs::getInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::getFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::getString("missing"), "");
    // The key holds an int, so the float reader returns the default, as the stores do themselves.
    EXPECT_EQ(PlayerPrefs::getFloat("level", 2.0f), 2.0f);
    ASSERT_TRUE(PlayerPrefs::save());
    EXPECT_EQ(JsonFilePrefsStore(path).getString("name", ""), "Snorvy");

    // Also detaches the facade from the file before the temporary folder goes, so later use cannot
    // write there.
    PlayerPrefs::setStore(nullptr);
    EXPECT_FALSE(PlayerPrefs::hasKey("level")) << "null installs a fresh memory store";
    PlayerPrefs::setInt("level", 3);
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(&PlayerPrefs::store()), nullptr);
    PlayerPrefs::deleteAll();
    EXPECT_FALSE(PlayerPrefs::hasKey("level"));
}

/*
 * Tests the ring of save files directly through PersistentStorage: which slot a save takes, which
 * file a load chooses, and what happens when files are damaged, misnamed or cannot be written.
 * Tests save through one store and usually load through another, so results come from disk and not
 * from memory. A save is handed over and written afterwards, so its return value says only that it
 * was accepted, while flush reports whether the writing worked. The stem, the online switch and
 * the captured log come from the fixture.
 */
#include "foundation/files/SystemHelper.h"
#include "state/save/PersistentStorage.h"
#include "tests/state/StateFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class SaveFilesTest : public statetest::StateTest {
protected:
    // A store on this test's stem holding counter = n.
    std::unique_ptr<PersistentStorage> storeWith(int n) {
        auto store = std::make_unique<PersistentStorage>();
        store->setFilePath(stem());
        store->setInt("counter", n);
        return store;
    }
    // Loads into a new store each time, with -1 meaning that no counter was found. There is no
    // flush before it, so the tests also rely on a load seeing the saves just handed over.
    int loadedCounter() {
        auto store = PersistentStorage::storageFromLocalFile(stem());
        return store->intForKey("counter", -1);
    }
    static void overwrite(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string contents(const std::string& path) {
        return SystemHelper::stringWithContentsOfFile(path).value_or("");
    }
    // Positive seconds put the file's time in the future, which makes it look newer than a save
    // written now.
    static void setAge(const std::string& path, int secondsFromNow) {
        fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::seconds(secondsFromNow));
    }
};

} // namespace

TEST_F(SaveFilesTest, AFreshRingWritesIndicesOneToFiveThenZeroAndKeepsSixFiles) {
    auto store = storeWith(0);
    std::vector<int> written;
    for (int i = 0; i < 7; ++i) {
        store->setInt("counter", i);
        ASSERT_TRUE(store->save());
        written.push_back(store->fileIndex());
    }
    // A fresh ring starts at 1, reaches 0 only after 5, and the seventh save replaces the first.
    // Seven saves therefore leave six files.
    EXPECT_EQ(written, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
    EXPECT_EQ(ringFileCount(), 6);
    EXPECT_FALSE(exists(documents.file(std::string(SystemHelper::kTemporaryTextFile))));
    EXPECT_EQ(loadedCounter(), 6);
}

TEST_F(SaveFilesTest, OnlineSavesCarryTheSuffixAndReplaceTheirSlotsTwin) {
    auto store = storeWith(1);
    ASSERT_TRUE(store->save()); // 1
    online = true;
    store->setInt("counter", 2);
    ASSERT_TRUE(store->save()); // 2.online
    EXPECT_TRUE(exists(ringFile(2, true)));
    // Saves 3 to 7 go to slots 3, 4, 5, 0 and 1. The last finds an offline file in its slot and
    // must remove it, or one slot would hold two saves and the ring seven files.
    for (int i = 3; i <= 7; ++i) {
        store->setInt("counter", i);
        ASSERT_TRUE(store->save()); // 3.online ... 0.online, then 1.online replaces 1
    }
    EXPECT_TRUE(exists(ringFile(1, true)));
    EXPECT_FALSE(exists(ringFile(1)));
    EXPECT_EQ(ringFileCount(), 6);
    EXPECT_EQ(loadedCounter(), 7);
}

TEST_F(SaveFilesTest, TheNewestValidFileLoadsEvenAcrossTheOnlineSplit) {
    // Three offline saves, then one online save that is damaged: the ring index walk of old went
    // from 4.online to 3.online, which never existed, and lost everything.
    auto store = storeWith(1);
    for (int i = 1; i <= 3; ++i) {
        store->setInt("counter", i);
        ASSERT_TRUE(store->save());
    }
    online = true;
    store->setInt("counter", 4);
    ASSERT_TRUE(store->save());
    // Makes sure the save itself made this file. Otherwise the overwrite below would create it and
    // the test would prove nothing.
    ASSERT_TRUE(exists(ringFile(4, true)));
    overwrite(ringFile(4, true), "damaged");

    engine::PlayerPrefs::setInt("TGG_sound_is_on", 0);
    auto loaded = PersistentStorage::storageFromLocalFile(stem());
    EXPECT_EQ(loaded->intForKey("counter", -1), 3);
    EXPECT_EQ(linesContaining("BAD FILE, CHECKING THE NEXT ONE"), 1);
    EXPECT_EQ(linesContaining("loadAndVerifyV2 - Checksum comparison failed"), 1);
    EXPECT_TRUE(engine::PlayerPrefs::hasKey("TGG_sound_is_on")); // a save was found: nothing cleared
    EXPECT_TRUE(loaded->stateHasChanged());                      // a loaded state is written again
    // The ring goes on after the loaded file, over the damaged one.
    ASSERT_TRUE(loaded->save());
    // The loaded file was 3, so the next slot is 4.
    EXPECT_EQ(loaded->fileIndex(), 4);
}

TEST_F(SaveFilesTest, DamagedFilesOfEveryKindFallBackToTheNewestGoodOne) {
    struct Damage {
        const char* name;
        std::function<void(const std::string&)> apply;
    };
    const Damage damages[] = {
        {"truncated", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"bit flipped",
         [](const std::string& p) {
             std::string bytes = contents(p);
             // Flips one bit in the middle and keeps the length, so only a check of the content
             // can notice it.
             bytes[bytes.size() / 2] ^= 0x04;
             overwrite(p, bytes);
         }},
        {"empty", [](const std::string& p) { overwrite(p, ""); }},
        {"garbage", [](const std::string& p) { overwrite(p, "\xff\xfe\x00garbage\n\t%$%"); }},
        {"a folder",
         [](const std::string& p) {
             fs::remove(p);
             fs::create_directory(p);
         }},
    };
    for (const Damage& damage : damages) {
        // Starts each kind of damage with an empty folder, so nothing left by the previous kind
        // can affect the load.
        fs::remove_all(documents.path());
        fs::create_directories(documents.path());
        auto store = storeWith(0);
        for (int i = 1; i <= 3; ++i) {
            store->setInt("counter", i);
            // The filler grows from 100 to 300 characters and changes its letter, so the three
            // files differ in length as well as in counter.
            store->setString("filler", std::string(static_cast<size_t>(100 * i), 'a' + static_cast<char>(i)));
            ASSERT_TRUE(store->save());
        }
        damage.apply(ringFile(3));
        // File 3 is spoiled in each case, so the answer is the counter of file 2.
        EXPECT_EQ(loadedCounter(), 2) << damage.name;
    }
}

TEST_F(SaveFilesTest, StrayNamesContainingTheStemAreNotSaveFiles) {
    auto store = storeWith(7);
    ASSERT_TRUE(store->save());
    // The stray files hold a well-formed save with counter 99. If one of their names were
    // accepted, it would load without complaint and show up as 99.
    PersistentStorage other;
    other.setInt("counter", 99);
    std::string strayText =
        PersistentStorage::obfuscate(other.storeAsString(), PersistentStorage::defaultSignature());
    // Among the near misses are an index past the last slot 5, a missing index, text before or
    // after a valid name, and another number in front of the index.
    for (const char* name : {"core.dmp.2.3.bak", "xcore.dmp.2.1", "core.dmp.2.7", "core.dmp.2.1.online.old",
                             "core.dmp", "core.dmp.old", "core.dmp.2.", "core.dmp.3.1"}) {
        overwrite(documents.file(name), strayText);
        setAge(documents.file(name), 60); // newer than the real save
    }
    EXPECT_EQ(loadedCounter(), 7);
    EXPECT_EQ(PersistentStorage::lastUpdatedFile(stem()), ringFile(1));
}

TEST_F(SaveFilesTest, WhenNothingVerifiesTheStoreIsEmptyAndThePreferencesCleared) {
    engine::PlayerPrefs::setInt("TGG_music_is_on", 1);
    auto fresh = PersistentStorage::storageFromLocalFile(stem());
    EXPECT_EQ(fresh->count(), 0u);
    // An empty store is not marked as changed, unlike a loaded one, so loading nothing does not by
    // itself lead to a save.
    EXPECT_FALSE(fresh->stateHasChanged());
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("TGG_music_is_on"));

    auto store = storeWith(1);
    // The store does not change between these saves, yet each one writes, which fills all six
    // slots.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(store->save());
    for (const auto& path : PersistentStorage::ringFilesNewestFirst(stem()))
        overwrite(path, "x");
    engine::PlayerPrefs::setInt("TGG_music_is_on", 1);
    // Drops the lines of the first load, so that the count below covers the second load alone.
    log.lines.clear();
    auto none = PersistentStorage::storageFromLocalFile(stem());
    EXPECT_EQ(none->count(), 0u);
    // The line is logged on moving to another file. Six bad files allow five such moves, since
    // nothing follows the sixth.
    EXPECT_EQ(linesContaining("BAD FILE, CHECKING THE NEXT ONE"), 5);
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("TGG_music_is_on"));
}

TEST_F(SaveFilesTest, ANewSaveIsNewestEvenWhenOlderFilesLookNewer) {
    // The device clock was ahead when the older files were written, or the file system's clock is
    // too coarse to tell two saves apart: the next save must still be the one that loads.
    auto store = storeWith(1);
    ASSERT_TRUE(store->save());
    ASSERT_TRUE(store->save());
    // Both existing files now look an hour newer than anything written at the present time, so a
    // save that simply took the current time would lose to them.
    setAge(ringFile(1), 3600);
    setAge(ringFile(2), 3600);
    auto loaded = PersistentStorage::storageFromLocalFile(stem());
    loaded->setInt("counter", 2);
    ASSERT_TRUE(loaded->save());
    EXPECT_EQ(loadedCounter(), 2);
    // Goes round the ring six times, with saves too close together for a coarse clock to separate,
    // and checks after each one that it is the one that loads.
    for (int i = 3; i < 40; ++i) {
        loaded->setInt("counter", i);
        ASSERT_TRUE(loaded->save());
        ASSERT_EQ(loadedCounter(), i);
    }
}

TEST_F(SaveFilesTest, ASlotThatCannotBeReplacedIsPassedOverAndAFailedWriteKeepsTheChangeMark) {
    auto store = storeWith(1);
    ASSERT_TRUE(store->save()); // 1
    store->setInt("counter", 2);
    fs::create_directory(ringFile(2)); // the next target cannot be replaced
    EXPECT_TRUE(store->save());
    // Slot 2 is blocked by the folder, so the save moves on to 3. That counts as success, and the
    // change mark is cleared.
    EXPECT_EQ(store->fileIndex(), 3);
    EXPECT_FALSE(store->stateHasChanged());
    EXPECT_EQ(loadedCounter(), 2);
    // Round the ring many times: the folder's slot is passed over every time.
    for (int i = 3; i < 30; ++i) {
        store->setInt("counter", i);
        ASSERT_TRUE(store->save());
    }
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(loadedCounter(), 29);
    // Six slots less the one held by the folder.
    EXPECT_EQ(ringFileCount(), 5);

    // No slot can be written at all: the change mark comes back, so the next check tries again.
    for (int i = 0; i <= PersistentStorage::rollingFileCount; ++i)
        for (bool online : {false, true}) {
            // Blocks both names of the slot, so switching between offline and online cannot find a
            // way round.
            fs::remove_all(ringFile(i, online));
            fs::create_directory(ringFile(i, online));
        }
    store->setInt("counter", 30);
    // True although nothing can be written: the save was only handed over. The failure shows at
    // flush, which returns false and leaves the store marked as changed again.
    EXPECT_TRUE(store->save());
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(store->stateHasChanged());
    EXPECT_TRUE(loggedError("no ring file of " + stem() + " could be written"));

    PersistentStorage noPath;
    noPath.setInt("a", 1);
    // Without a path there is nowhere to write, so save itself refuses and the mark stays.
    EXPECT_FALSE(noPath.save());
    EXPECT_TRUE(noPath.stateHasChanged());
}

// A dump is a copy outside the ring. If it cleared the mark, the next check would skip the real
// save.
TEST_F(SaveFilesTest, ThePlainDumpLeavesTheChangeMark) {
    auto store = storeWith(1);
    ASSERT_TRUE(store->saveToFile(documents.file("dump.txt")));
    EXPECT_TRUE(store->stateHasChanged());
}

TEST_F(SaveFilesTest, RingNameHelpers) {
    EXPECT_EQ(PersistentStorage::previousFile("a/core.dmp.2.3"), "a/core.dmp.2.2");
    // Stepping back from 0 wraps to 5 and keeps the online suffix. A name without an index has no
    // previous file and gives an empty string.
    EXPECT_EQ(PersistentStorage::previousFile("a/core.dmp.2.0.online"), "a/core.dmp.2.5.online");
    EXPECT_EQ(PersistentStorage::previousFile("a/core.dmp"), "");
    EXPECT_EQ(PersistentStorage::ringIndexOf("a/core.dmp", "a/core.dmp.2.4.online"), 4);
    // Index 6 lies past the last slot, a trailing character spoils the name, and the folder counts
    // as part of the stem. None of these is a ring file.
    EXPECT_EQ(PersistentStorage::ringIndexOf("a/core.dmp", "a/core.dmp.2.6"), std::nullopt);
    EXPECT_EQ(PersistentStorage::ringIndexOf("a/core.dmp", "a/core.dmp.2.4x"), std::nullopt);
    EXPECT_EQ(PersistentStorage::ringIndexOf("a/core.dmp", "b/core.dmp.2.4"), std::nullopt);
}

TEST_F(SaveFilesTest, TheFolderScansFindTheNewestMatchingFile) {
    overwrite(documents.file("core.dmp.2.1"), "a");
    overwrite(documents.file("other.txt"), "b");
    overwrite(documents.file("x.online"), "c");
    setAge(documents.file("other.txt"), 100);
    setAge(documents.file("x.online"), 50);
    // The match by name comes before the age: core.dmp.2.1 is the oldest of the three, but the
    // only one whose name fits.
    EXPECT_EQ(PersistentStorage::getLastUpdatedFileInDirectory(documents.path(), "core.dmp"),
              documents.file("core.dmp.2.1"));
    // This scan also accepts a name ending in .online that lacks the stem, so x.online at +50 s
    // beats core.dmp.2.1. The still newer other.txt at +100 s fits neither rule.
    EXPECT_EQ(PersistentStorage::getLastKnownGoodSaveInDirectory(documents.path(), "core.dmp"),
              documents.file("x.online"));
    EXPECT_EQ(PersistentStorage::getLastUpdatedFileInDirectory(documents.path(), "nothing"), "");
}

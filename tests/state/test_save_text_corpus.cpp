// Replays the save-text fuzz target's seeds and every kept crash input, as they are and scrambled
// as a save file would hold them.
#include "state/save/PersistentStorage.h"
#include "tests/state/fuzz/SaveTextFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Gathers the regular files directly inside each folder of a colon-separated list.
std::vector<std::filesystem::path> corpusFiles() {
    std::vector<std::filesystem::path> files;
    std::string dirs = SNORVY_SAVE_TEXT_CORPUS_DIRS;
    std::stringstream list(dirs);
    for (std::string dir; std::getline(list, dir, ':');) {
        std::error_code ec;
        // With an error code a folder that cannot be opened yields no entries instead of throwing.
        // The caller's check for an empty list therefore catches the case where no folder gave a
        // file.
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            if (entry.is_regular_file() && entry.path().filename() != "README.md")
                files.push_back(entry.path());
    }
    return files;
}

void run(const std::string& bytes) {
    fuzzing::saveText(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

TEST(SaveTextCorpus, EveryKeptInputRunsCleanly) {
    auto files = corpusFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        // Binary mode keeps every byte of the input as it is, line feeds included.
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        run(bytes);
        // Raw bytes would be unscrambled into something else; scrambling them first lets the
        // loader arrive at the kept input itself.
        run(PersistentStorage::obfuscate(bytes, PersistentStorage::defaultSignature()));
    }
}

TEST(SaveTextCorpus, AStoresOwnScrambledTextLoads) {
    PersistentStorage store;
    store.setString("pto", "3,120");
    // The value ends in U+D7F0, a unit just below the surrogate range that scrambling can push
    // into it.
    store.setString("name", "\xe6\x97\xa5\xed\x9f\xb0");
    std::string file =
        PersistentStorage::obfuscate(store.storeAsString(), PersistentStorage::defaultSignature());
    PersistentStorage loaded;
    ASSERT_TRUE(loaded.loadFromScrambledText(file));
    EXPECT_EQ(loaded.stringForKey("name", ""), "\xe6\x97\xa5\xed\x9f\xb0");
    run(file);
}

// Every store the writer accepts reads back equal: random keys and values built from the pieces
// that trip a separator-based format (parts of "%$%" and "!%#%!", tabs, line feeds, non-ASCII,
// broken UTF-8), saved as the file text and read again.

#include "engine/core/Log.h"
#include "state/save/PersistentStorage.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

// Joins zero to six random pieces, so whole separators also arise across the joins: "!%", "#%" and
// "!" make "!%#%!". Zero pieces give an empty text, so empty keys and values are tried too.
std::string randomText(std::mt19937& random) {
    static const std::vector<std::string> pieces = {
        "%", "$", "!", "#", "%$", "$%", "!%", "%#", "#%", "%!",   "!%#%", "%#%!", "%$%",          "!%#%!",
        "a", "Z", "7", " ", ",",  "\t", "\n", "é",  "ع",  "🙂", "\xff", "\xc3", "\xed\xa0\x80", ""};
    std::uniform_int_distribution<size_t> length(0, 6), piece(0, pieces.size() - 1);
    std::string text;
    for (size_t n = length(random); n > 0; --n)
        text += pieces[piece(random)];
    return text;
}

} // namespace

TEST(SaveRoundTrip, EveryStoreTheWriterAcceptsReadsBackEqual) {
    engine::Log::setStderrEnabled(false);
    std::mt19937 random(20260301);
    int refused = 0, accepted = 0;
    for (int round = 0; round < 400; ++round) {
        PersistentStorage store;
        std::map<std::string, std::string> expected;
        for (int i = 0; i < 12; ++i) {
            std::string key = randomText(random), value = randomText(random);
            if (store.setString(key, value)) {
                ++accepted;
                // The store folds its keys to lower case, so the expected map does the same for A
                // to Z. Two keys that differ only in case then share one entry with the later
                // value, and the counts still agree.
                std::string lower = key;
                for (char& c : lower)
                    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
                expected[lower] = value;
            } else {
                ++refused;
            }
        }
        const std::string file =
            PersistentStorage::obfuscate(store.storeAsString(), PersistentStorage::defaultSignature());
        PersistentStorage loaded;
        ASSERT_TRUE(loaded.loadFromScrambledText(file) || expected.empty()) << "round " << round;
        ASSERT_EQ(loaded.count(), expected.size()) << "round " << round;
        for (const auto& [key, value] : expected)
            ASSERT_EQ(loaded.valueForKey(key), value) << "round " << round << " key '" << key << "'";
    }
    engine::Log::setStderrEnabled(true);
    // Both sides were exercised.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(refused, 100);
}

TEST(SaveRoundTrip, RecordsWhoseEndsJoinWithASeparatorAreRefused) {
    engine::Log::setStderrEnabled(false);
    PersistentStorage store;
    // With its end mark this value would read "value%$%$%"; a search from the left finds "%$%"
    // right after "value" and cuts the text there. The key on the next line fails the same way:
    // "key!%#%!%#%!" splits after "key".
    EXPECT_FALSE(store.setString("key", "value%$"));
    EXPECT_FALSE(store.setString("key!%#%", "value"));
    EXPECT_FALSE(store.setString("key", "broken \xff utf-8"));
    // A lone "%" at the end is accepted: in "value%%$%" the first "%$%" is still the real end
    // mark. A leading "$%" follows a mark that has already been consumed.
    EXPECT_TRUE(store.setString("key%", "value%"));
    EXPECT_TRUE(store.setString("$%key", "$%value"));
    engine::Log::setStderrEnabled(true);
}

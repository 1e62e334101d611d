/*
 * Pins the text forms of a saved store and the rules for reading them back. A store serialises to
 * a checksum and its records, with "%$%" and "!%#%!" as separators in the save text and line feeds
 * and tabs in the raw form; scrambling then shifts the save text unit by unit with a key. Loading
 * goes the other way and ends in an empty store when the checksum disagrees. The later tests cover
 * what the writer refuses, which changes mark the store as unsaved, and how numbers read.
 */
#include "foundation/files/SystemHelper.h"
#include "state/save/PersistentStorage.h"
#include "state/save/Utf16Units.h"
#include "tests/state/StateFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gives the UTF-16 units of a UTF-8 text, because the checksum and the scrambling work on units,
// where byte lengths can differ.
std::vector<uint16_t> unitsOf(std::string_view text) {
    std::vector<uint16_t> units;
    utf16units::forEachUnit(text, [&](uint16_t u) { units.push_back(u); });
    return units;
}

class SaveTextTest : public statetest::StateTest {};

} // namespace

TEST_F(SaveTextTest, TheSerialisedTextStartsWithTheChecksum) {
    PersistentStorage store;
    EXPECT_EQ(store.storeAsString(), "0%$%");
    store.setInt("tp", 5);
    // The checksum adds the units of keys and values but not the separators: 't' 116 + 'p' 112 +
    // '5' 53 = 281.
    EXPECT_EQ(store.storeAsString(), "281%$%tp!%#%!5%$%");
    ASSERT_TRUE(store.saveToFile(documents.file("dump.txt")));
    EXPECT_EQ(SystemHelper::stringWithContentsOfFile(documents.file("dump.txt")).value_or(""),
              "281\ntp\t5\n");
}

TEST_F(SaveTextTest, TheChecksumSumsUtf16UnitsAndWraps) {
    EXPECT_EQ(PersistentStorage::checksumForString(""), 0);
    EXPECT_EQ(PersistentStorage::checksumForString("tp"), 116 + 112);
    EXPECT_EQ(PersistentStorage::checksumForString("\xc3\xa9"), 0xE9);                    // é, one unit
    EXPECT_EQ(PersistentStorage::checksumForString("\xf0\x9f\x98\x80"), 0xD83D + 0xDE00); // 😀, a pair
    std::string many(40000, '\xef');                                                      // invalid bytes
    // Each invalid byte counts as one U+FFFD unit. 40000 * 65533 = 2621320000 fits in 32 unsigned
    // bits but not in a signed int, so the expected checksum is the wrapped value -1673647296.
    EXPECT_EQ(PersistentStorage::checksumForString(many), static_cast<int32_t>(40000u * 0xFFFDu));
}

TEST_F(SaveTextTest, ScramblingWalksTheKeyFromItsFourthCharacter) {
    std::string scrambled = PersistentStorage::obfuscate("abcd", "0123");
    // The key index starts at 3 and wraps, so 'a' takes '3' and 'b' takes '0'. The sum 97 + 51 =
    // 148 is past ASCII and takes two bytes in UTF-8, which is why units are compared and not
    // bytes.
    EXPECT_EQ(unitsOf(scrambled), (std::vector<uint16_t>{'a' + '3', 'b' + '0', 'c' + '1', 'd' + '2'}));
    EXPECT_EQ(PersistentStorage::unobfuscate(scrambled, "0123"), "abcd");
}

TEST_F(SaveTextTest, ScramblingKeepsEveryUnitOfAnyText) {
    const std::string& sig = PersistentStorage::defaultSignature();
    const std::string texts[] = {
        "281%$%tp!%#%!5%$%",
        "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac",    // Latin and CJK
        "\xf0\x9f\x98\x80\xf0\x9f\x8e\xae",        // pairs
        "\xed\x9f\xb0\xed\x9f\xb0\xed\x9f\xb0xyz", // U+D7F0: scrambled into the surrogate range
        std::string("\0\x01\x7f", 3),
    };
    for (const std::string& text : texts) {
        std::string scrambled = PersistentStorage::obfuscate(text, sig);
        EXPECT_EQ(unitsOf(scrambled).size(), unitsOf(text).size());
        EXPECT_EQ(PersistentStorage::unobfuscate(scrambled, sig), text);
    }
    // Plain ASCII scrambles to units below 256.
    for (uint16_t unit : unitsOf(PersistentStorage::obfuscate("Hello, ~world~ 0123456789", sig)))
        EXPECT_LT(unit, 256);
    EXPECT_EQ(sig.size(), 258u);
}

TEST_F(SaveTextTest, ASerialisedTextComesBackWholeAndADamagedOneEmpty) {
    PersistentStorage store;
    store.setString("PTO", "3,120,0");
    store.setString("name", "J\xc3\xbcrgen");
    store.setString("empty", "");
    auto copy = PersistentStorage::storageFromString(store.storeAsString());
    EXPECT_EQ(copy->allKeys(), store.allKeys());
    EXPECT_EQ(copy->stringForKey("pto", "?"), "3,120,0");
    EXPECT_EQ(copy->stringForKey("NAME", "?"), "J\xc3\xbcrgen");
    EXPECT_EQ(copy->stringForKey("empty", "?"), "");

    std::string damaged = store.storeAsString();
    // Turning "120" into "920" raises the sum of the units by 8 while the stored checksum stays,
    // so the whole store is dropped and not just this record.
    damaged[damaged.find("120")] = '9';
    auto none = PersistentStorage::storageFromString(damaged);
    EXPECT_EQ(none->count(), 0u);
    EXPECT_TRUE(
        loggedError("[PersistentStorage] loadFromRaw - Checksum comparison failed so am clearing content"));
}

TEST_F(SaveTextTest, ARecordWithoutATabIsSkippedAndExtraPartsIgnored) {
    PersistentStorage store;
    // 281 counts tp and 5; "x" and "y" of the second record count, its third part does not.
    int32_t sum = 281 + 'x' + 'y';
    // The sum is 281 + 120 + 121 = 522. Had the units of "norecord" or "z" been counted as well,
    // the checksum would not match and nothing would load.
    EXPECT_TRUE(store.loadFromRaw(std::to_string(sum) + "\ntp\t5\nnorecord\nx\ty\tz\n"));
    EXPECT_EQ(store.stringForKey("tp", ""), "5");
    EXPECT_EQ(store.stringForKey("x", ""), "y");
    EXPECT_FALSE(store.valueForKey("norecord"));
}

TEST_F(SaveTextTest, AGarbledTextNeverPassesAsAnEmptyStore) {
    // A garbled file's first piece reads as no number, which would give the checksum 0 of an
    // empty store; a text cut before its last record break is cut.
    for (const char* text : {"garbage", "", "0", "x\n", "281\ntp\t5", "0\nempty"}) {
        PersistentStorage store;
        // "281\ntp\t5" and "0\nempty" carry a fitting checksum and fail only because the closing
        // line feed is missing.
        EXPECT_FALSE(store.loadFromRaw(text)) << text;
    }
    PersistentStorage empty;
    EXPECT_TRUE(empty.loadFromRaw("0\n"));
    EXPECT_TRUE(empty.loadFromScrambledText(
        PersistentStorage::obfuscate("0%$%", PersistentStorage::defaultSignature())));
    EXPECT_FALSE(empty.loadFromScrambledText("damaged"));
}

TEST_F(SaveTextTest, TextsTheFormatCannotCarryAreRefusedAndTheStoreKeepsItsState) {
    PersistentStorage store;
    store.setString("coins", "10");
    const std::string forbidden[] = {"a\tb", "a\nb", "a%$%b", "a!%#%!b"};
    for (const std::string& bad : forbidden) {
        // Each text is tried as a value and then as a key, so four texts give the eight refusals
        // counted below. A refused value must leave the earlier "10" in place.
        EXPECT_FALSE(store.setString("coins", bad));
        EXPECT_FALSE(store.setString(bad, "1"));
    }
    EXPECT_EQ(store.stringForKey("coins", ""), "10");
    EXPECT_EQ(store.count(), 1u);
    EXPECT_EQ(linesContaining("[PersistentStorage] Refused to store the key"), 8);
    auto copy = PersistentStorage::storageFromString(store.storeAsString());
    EXPECT_EQ(copy->stringForKey("coins", ""), "10");
}

TEST_F(SaveTextTest, KeysAreLowerCasedAndEveryChangeMarksTheStore) {
    PersistentStorage store;
    EXPECT_FALSE(store.stateHasChanged());
    store.setInt("Max Lives", 3);
    EXPECT_EQ(store.intForKey("MAX LIVES", 0), 3);
    EXPECT_EQ(store.allKeys(), std::vector<std::string>{"max lives"});
    EXPECT_TRUE(store.stateHasChanged());

    // Removals must reach the disk too.
    PersistentStorage s;
    s.setFilePath(stem());
    s.setString("a", "1");
    ASSERT_TRUE(s.save());
    s.removeKey("missing");
    // A completed save clears the mark, and removing an absent key must not set it again.
    EXPECT_FALSE(s.stateHasChanged());
    // Removal folds the case as well, so "A" finds the stored "a".
    s.removeKey("A");
    EXPECT_TRUE(s.stateHasChanged());
    ASSERT_TRUE(s.save());
    s.deleteAll();
    EXPECT_FALSE(s.stateHasChanged()); // already empty
    s.setString("b", "2");
    ASSERT_TRUE(s.save());
    s.deleteAll();
    EXPECT_TRUE(s.stateHasChanged());
}

TEST_F(SaveTextTest, NumbersReadTolerantlyAndFloatsWriteInTheGeneralForm) {
    PersistentStorage store;
    store.setString("i", "abc");
    // A key that is present but holds no number reads as 0; the caller's default is used only when
    // the key is absent.
    EXPECT_EQ(store.intForKey("i", 5), 0);
    EXPECT_EQ(store.intForKey("absent", 5), 5);
    store.setFloat("f", 2.5f);
    // The general form drops trailing zeros: "2.5", not "2.500000".
    EXPECT_EQ(store.stringForKey("f", ""), "2.5");
    EXPECT_FLOAT_EQ(store.floatForKey("f", 0), 2.5f);
}

// The texts the game ships: every key the code asks for is in every language, the languages agree
// with each other, and each language's fonts draw all of its characters.

#include "engine/core/Paths.h"
#include "engine/core/render/Unicode.h"
#include "tests/ui/LocalisationFixture.h"
#include "tests/ui/TrueTypeCmap.h"
#include "ui/localisation/ShippedLanguages.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Root for both the scanned code and the shipped texts; the file names reported with missing keys
// are relative to it.
const fs::path kSource = SNORVY_SOURCE_DIR;
// Built from kSource, so it has to stay below it: constants in one file are initialised in the
// order they are written.
const fs::path kTexts = kSource / "data" / "localisation";

// A file that cannot be opened gives an empty string, not an error. For JSON that still surfaces,
// since readJson throws on empty input; in the code scan such a file simply yields no keys. Binary
// mode keeps the UTF-8 bytes as they are on disk.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Throws on malformed or empty input. Outside an ASSERT_NO_THROW that exception fails the running
// test by itself.
nlohmann::json readJson(const fs::path& path) {
    return nlohmann::json::parse(readFile(path));
}

// Every key written as a literal in a text look-up of the game's code
// (LocalizationController::stringForKey("key") and the like). Look-ups are written with their key
// in place so this finds them; a key built at run time needs its own check.
std::map<std::string, std::string> keysTheCodeLooksUp() {
    // Static, because compiling a regex is slow and one copy serves all files. White space, line
    // breaks included, may stand around the bracket, so stringForKey( "Title" ) captures Title. A
    // call whose first argument is not a literal, or is an empty one, does not match.
    static const std::regex lookup(
        R"re((?:LocalizationController|LocalizedTextHook)::(?:stringForKey|stringForLowercaseKey|stringForKeyInLanguage)\s*\(\s*"([^"]+)")re");
    std::map<std::string, std::string> keys; // key -> first file asking for it
    // Only these folders are scanned: look-ups in a new top-level folder go unchecked until it is
    // added here.
    for (const char* folder :
         {"foundation", "state", "ui", "fx", "gameplay", "progression", "services", "devtools", "game"}) {
        // The directory iterator throws on a folder that does not exist, so an absent one is
        // passed over first.
        if (!fs::is_directory(kSource / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string code = readFile(entry.path());
            // A cheap test before the slow regex. The three function names it accepts all start
            // with "stringFor" after the colons, so no match is lost here.
            if (code.find("::stringFor") == std::string::npos) continue;
            // The matches point into code, which must therefore stay alive and unchanged for the
            // whole loop; the default-made iterator marks the end.
            for (std::sregex_iterator it(code.begin(), code.end(), lookup), end; it != end; ++it) {
                std::string key = (*it)[1].str();
                // Lower-cased as in shippedLanguages(), since the two sets of keys are compared
                // directly. The cast matters because tolower is undefined for negative char
                // values, which UTF-8 bytes can be.
                for (char& c : key)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                // emplace leaves an existing entry alone, so a key asked for in several files
                // keeps the first one met.
                keys.emplace(key, fs::relative(entry.path(), kSource).string());
            }
        }
    }
    return keys;
}

// One entry of languages.json with its texts loaded. The name is also the key into fonts.json and
// what languageFromName() is given.
struct ShippedLanguage {
    std::string name;
    fs::path file;
    std::map<std::string, std::string> texts; // lower-cased keys
};

// Keeps the order of "supported", which callers rely on: the first entry is taken as English. A
// missing entry or a value that is not a string throws.
std::vector<ShippedLanguage> shippedLanguages() {
    const nlohmann::json list = readJson(kTexts / "languages.json");
    std::vector<ShippedLanguage> out;
    for (const auto& name : list.at("supported")) {
        // The name leads to its file in two steps: "English" from "supported" is looked up in
        // "files", and the result is joined to kTexts.
        ShippedLanguage language{name.get<std::string>(),
                                 kTexts / list.at("files").at(name.get<std::string>()).get<std::string>(),
                                 {}};
        // Needs a name of its own: items() only refers to the object, so looping over a temporary
        // would read destroyed data.
        const nlohmann::json texts = readJson(language.file);
        for (const auto& [key, value] : texts.items()) {
            std::string lower = key;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Keys that differ only in case fall together here. The object is walked in byte
            // order, so of "Title" and "title" the second is stored last and wins.
            language.texts[lower] = value.get<std::string>();
        }
        out.push_back(std::move(language));
    }
    return out;
}

// A set, so order and repetition do not count: a translation may put "<2>" before "<1>" or use one
// twice and still agree with English.
std::set<std::string> placeholders(const std::string& text) {
    std::set<std::string> found;
    for (const char* p : {"<1>", "<2>", "<3>", "<br>"})
        if (text.find(p) != std::string::npos) found.insert(p);
    return found;
}

// Walks "files" and not "supported", so a file that is listed but not offered to the player is
// checked as well.
TEST(ShippedTexts, EveryLanguageFileIsAFlatObjectOfTexts) {
    const nlohmann::json list = readJson(kTexts / "languages.json");
    ASSERT_GE(list.at("supported").size(), 3u);
    EXPECT_EQ(list.at("supported").at(0), "English") << "the fallback language is complete by definition";
    for (const auto& [name, file] : list.at("files").items()) {
        SCOPED_TRACE(name);
        EXPECT_NE(languageFromName(name), Language::Unknown);
        nlohmann::json texts;
        ASSERT_NO_THROW(texts = readJson(kTexts / file.get<std::string>()));
        ASSERT_TRUE(texts.is_object());
        for (const auto& [key, value] : texts.items())
            EXPECT_TRUE(value.is_string()) << key;
    }
}

TEST(ShippedTexts, EveryKeyTheCodeLooksUpExistsInEveryLanguage) {
    const auto keys = keysTheCodeLooksUp();
    // With no keys the loops below would check nothing and pass, so an empty scan has to fail
    // here.
    ASSERT_FALSE(keys.empty()) << "the scan found no look-ups at all";
    for (const ShippedLanguage& language : shippedLanguages())
        for (const auto& [key, file] : keys)
            EXPECT_TRUE(language.texts.count(key))
                << "\"" << key << "\" (asked by " << file << ") is missing from "
                << language.file.filename().string();
}

TEST(ShippedTexts, EveryLanguageHasEveryEnglishKeyWithTheSamePlaceholders) {
    const auto languages = shippedLanguages();
    const ShippedLanguage& english = languages.front();
    // English is compared with itself too; for it only the check for empty texts can fail.
    for (const ShippedLanguage& language : languages) {
        for (const auto& [key, text] : english.texts) {
            auto it = language.texts.find(key);
            // Reported without stopping, so one run lists all the missing keys; the continue keeps
            // the end iterator from being read below.
            if (it == language.texts.end()) {
                ADD_FAILURE() << language.name << " lacks \"" << key << "\"";
                continue;
            }
            EXPECT_EQ(placeholders(it->second), placeholders(text)) << language.name << " \"" << key << "\"";
            EXPECT_FALSE(it->second.empty()) << language.name << " \"" << key << "\"";
        }
        // The opposite direction: together with the loop above it makes both key sets equal.
        for (const auto& [key, text] : language.texts)
            EXPECT_TRUE(english.texts.count(key))
                << language.name << " has \"" << key << "\" that English lacks";
    }
}

TEST(ShippedTexts, OneLanguageRunsRightToLeftAndEachHasFontsThatDrawIt) {
    const nlohmann::json fonts = readJson(kTexts / "fonts.json");
    bool rightToLeft = false;
    for (const ShippedLanguage& language : shippedLanguages()) {
        SCOPED_TRACE(language.name);
        rightToLeft |= languageFromName(language.name) == Language::Arabic;
        ASSERT_TRUE(fonts.at("languages").contains(language.name)) << "no font named for it";
        // A character counts as drawn when at least one of the language's faces has it, so a later
        // face can fill the gaps of the first.
        std::vector<uitest::TrueTypeCmap> faces;
        for (const auto& face : fonts.at("languages").at(language.name).at("faces")) {
            const std::string path = engine::Font::resolve(face.at("regular").get<std::string>());
            ASSERT_FALSE(path.empty())
                << face.at("regular") << " is not installed (scripts/setup installs it)";
            faces.emplace_back(path);
            ASSERT_TRUE(faces.back().valid()) << path;
        }
        for (const auto& [key, text] : language.texts) {
            // Digits reach the screen through replacements, so they are required even where no
            // text of the language contains one.
            std::string shown = text + "0123456789";
            // Markers are replaced before display, so their characters need no glyph. Searching
            // again after each erase removes repeats: "Level <1> of <2>" with the digits added
            // becomes "Level  of 0123456789".
            for (const char* p : {"<1>", "<2>", "<3>", "<br>"})
                for (size_t at; (at = shown.find(p)) != std::string::npos;)
                    shown.erase(at, std::string(p).size());
            // decode() moves pos past the character it reads, which is why the loop has no step of
            // its own.
            for (size_t pos = 0; pos < shown.size();) {
                const char32_t c = engine::unicode::decode(shown, pos);
                // Control characters such as a line feed are not drawn.
                if (c < 0x20) continue;
                bool drawn = false;
                for (const auto& face : faces)
                    drawn |= face.hasGlyph(c);
                EXPECT_TRUE(drawn) << "U+" << std::hex << static_cast<uint32_t>(c) << " of \"" << key << "\"";
            }
        }
    }
    EXPECT_TRUE(rightToLeft) << "the game ships a right-to-left language";
}

// Guards the test above: if hasGlyph() said yes to everything, that test would pass with any font.
// Each face therefore has to refuse a character as well as accept some.
TEST(ShippedTexts, TheGlyphCheckCanFail) {
    uitest::TrueTypeCmap latin(engine::Font::resolve("DejaVuSans.ttf"));
    uitest::TrueTypeCmap arabic(engine::Font::resolve("NotoSansArabic-Regular.ttf"));
    ASSERT_TRUE(latin.valid() && arabic.valid());
    EXPECT_TRUE(latin.hasGlyph(U'A'));
    EXPECT_TRUE(latin.hasGlyph(U'\u00E9'));
    EXPECT_FALSE(latin.hasGlyph(U'\uE000')) << "private use";
    EXPECT_TRUE(arabic.hasGlyph(U'\u0645'));
    EXPECT_FALSE(arabic.hasGlyph(U'\u4E00')) << "no ideographs in an Arabic face";
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ShippedLanguagesTest : public uitest::LocalisationTest {};

TEST_F(ShippedLanguagesTest, TheControllerLoadsTheShippedLanguages) {
    ASSERT_TRUE(ShippedLanguages::applyTo(*controller, kTexts.string()));
    EXPECT_EQ(controller->firstSupportedLanguage(), Language::English);
    EXPECT_TRUE(controller->languageIsSupported(Language::Arabic));
    ASSERT_TRUE(controller->interfaceFont);
    controller->findSystemLanguage();
    for (Language language : controller->supportedLanguages) {
        SCOPED_TRACE(std::string(languageName(language)));
        controller->setLanguage(language);
        EXPECT_EQ(controller->currentLanguage, language);
        EXPECT_EQ(LocalizationController::layoutDirection(), language == Language::Arabic
                                                                 ? LocalizedLanguageDirection::RightToLeft
                                                                 : LocalizedLanguageDirection::LeftToRight);
        // An unfound key can come back as its own text, so a result that differs from the key
        // shows that a real text was found.
        EXPECT_NE(LocalizationController::stringForKey("time_ago_short"), "time_ago_short");
        EXPECT_NE(LocalizationController::fontForLanguage(language), nullptr);
    }
    // Checked last so that it covers loading as well as the switch to each language.
    EXPECT_EQ(log.count(engine::LogType::Error), 0);
}

TEST_F(ShippedLanguagesTest, AMissingFolderIsReported) {
    EXPECT_FALSE(ShippedLanguages::applyTo(*controller, "/nonexistent/localisation"));
    EXPECT_GE(log.count(engine::LogType::Error), 1);
}

} // namespace

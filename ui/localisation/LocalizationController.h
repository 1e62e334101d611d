#pragma once
// Every text the game shows, in the player's language. The language is chosen at start-up (the one
// stored from an earlier run, else the device's, else the first supported one), its texts come
// from a flat JSON object of key/text members, the configuration script "languagePatch" corrects
// them, and texts are answered by key without regard to case, with "<br>" as a line break (and, in
// Japanese, a space after four punctuation marks).
//
// A key without a text is reported once per run (log and remote log) and reads as the lower-cased
// key. The language in use is always a supported one with its texts loaded: an unsupported or
// broken choice falls back to the first supported language instead of leaving keys on screen.

#include "engine/core/Routine.h"
#include "engine/core/render/Font.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/singletons/SingletonComponent.h"
#include "ui/localisation/Language.h"
#include "ui/localisation/TextResource.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct JSONForLanguage {
    Language language = Language::Unknown;
    TextResource jsonFile;
};

struct FontForLanguage {
    Language language = Language::Unknown;
    std::shared_ptr<engine::Font> font;
};

class LocalizationController : public SingletonComponent<LocalizationController> {
public:
    using Dictionary =
        std::unordered_map<std::string, std::string, CaseInsensitiveHash, CaseInsensitiveEqual>;
    using LinesSource = std::function<std::vector<std::string>(std::string_view scriptName)>;
    using DeviceLanguageSource = std::function<Language()>;

    static constexpr std::string_view languagePreferenceKey = "TARVEL_PLAYER_LANGUAGE";
    static constexpr std::string_view patchScriptName = "languagePatch";

    // Scene data.
    TextResource englishJSON;
    std::vector<JSONForLanguage> jsonFiles;
    bool unfoundReturnsKey = true;
    bool unfoundLogsError = true;
    Language currentLanguage = Language::English;
    std::vector<Language> supportedLanguages;
    Dictionary currentLanguageDictionary;
    std::map<std::string, std::shared_ptr<engine::Font>, std::less<>> fontMap;
    std::vector<std::string> allKeys;
    std::shared_ptr<engine::Font> interfaceFont;
    LocalizedLanguageDirection fontDirection = LocalizedLanguageDirection::LeftToRight;
    std::vector<FontForLanguage> fontsForLanguages;

    // Lower-cased keys reported missing so far, in order; shared by every controller of the run.
    static const std::vector<std::string>& unfoundKeys();
    static void forgetUnfoundKeys(); // tests

    // Where the patch script's lines come from (the scene's configuration text unless replaced)
    // and what the device's language is (the process locale unless replaced).
    static void setLinesSource(LinesSource source);
    static void setDeviceLanguageSource(DeviceLanguageSource source);
    static Language deviceLanguage();

    // Class-level look-ups on the scene's controller. Without a controller a key reads as itself,
    // lower-cased.
    static std::string stringForKey(std::string_view key);
    static std::string stringForKey(const char* key); // null gives "NULL KEY"
    static std::string stringForLowercaseKey(std::string_view lowerKey);
    // Read afresh from the language's file and patch; no replacements, no report. Empty when the
    // key or the language is missing.
    static std::string stringForKeyInLanguage(std::string_view key, Language language);
    // The same lookup; none when the key or the language is missing, so an empty text is a text.
    static std::optional<std::string> textForKeyInLanguage(std::string_view key, Language language);
    static bool keyExists(std::string_view key);
    static std::string standardReplacements(std::string_view text);
    static std::shared_ptr<engine::Font> currentFont();
    static std::shared_ptr<engine::Font> fontForLanguage(Language language);
    static LocalizedLanguageDirection layoutDirection();
    static Language systemLanguageFromString(std::string_view text) { return languageFromName(text); }
    static std::string_view languageCodeForSystemLanguage(Language language);

    void setLanguage(Language language);
    void userRequestLanguageChange(Language language);
    Language findSystemLanguage();
    void checkForPatch();
    void checkForPatchOnLanguage(Language language, Dictionary& dictionary);
    void patchLanguage(const std::vector<std::string>& lines, Language language, Dictionary& dictionary);
    int languageIndexInLine(std::string_view key, std::string_view line) const;
    // True when the line has a cell in the column (and the dictionary got it).
    bool loadLineIntoDictionary(std::string_view line, int languageIndex, Dictionary& dictionary);
    std::optional<std::string> stringInLanguage(std::string_view key, Language language);
    void startPrecache();

    bool languageIsSupported(Language language) const;
    // Fills the dictionary with the language's texts; gives the language whose texts it holds
    // afterwards (the first supported one when the language's file is broken), or Unknown when
    // nothing could be loaded. An unsupported language leaves the dictionary as it was.
    Language loadLanguage(Language language, Dictionary& dictionary);
    std::optional<std::string> rawJSONForLanguage(Language language) const;
    Language firstSupportedLanguage() const;

    // The text of a key in the current language, or none.
    const std::string* find(std::string_view key) const;
    std::string textForKey(std::string_view key);

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine precacheFontGlyphs();
    std::string reportMissing(std::string_view key);
    // Reads the JSON into the dictionary; false (dictionary untouched) when it is not an object of
    // texts.
    bool decodeInto(const std::string& json, Language language, Dictionary& dictionary);
};

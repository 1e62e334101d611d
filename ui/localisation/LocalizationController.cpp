/*
 * Turns text keys into texts of the current language. Loading replaces the whole dictionary with
 * one language file, and the tab-separated patch is then laid over it, so every load needs its
 * patch applied again. The static look-ups go through the controller instance if there is one and
 * have a fallback if there is none. Keys are stored in lower case in both steps, which lets a
 * patch line replace the text from the file. A separate dictionary serves questions about other
 * languages without disturbing the current one.
 */
#include "ui/localisation/LocalizationController.h"

#include "engine/core/PlayerPrefs.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/ConfigurationController.h"
#include "foundation/log/TDebug.h"
#include "foundation/remotelog/TWebDebug.h"
#include "foundation/timetext/LocalizedTextHook.h"
#include "ui/bus/UiMessages.h"
#include "ui/localisation/LanguageFileReader.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// The set answers whether a key was already reported and the vector keeps the order of first
// misses; both must be changed together.
struct UnfoundKeys {
    std::vector<std::string> inOrder;
    std::unordered_set<std::string> known;
};

// Built on first use and shared by the whole class, so the record outlives any one controller.
UnfoundKeys& unfound() {
    static UnfoundKeys keys;
    return keys;
}

// The first variable that is set and not empty decides, even if it names no known language:
// LC_ALL=C gives Unknown although LANG may say fr_FR.
Language localeLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return languageFromLocale(value);
    }
    return Language::Unknown;
}

// An empty function means no override, in which case patchLines asks the ConfigurationController.
LocalizationController::LinesSource& linesSource() {
    static LocalizationController::LinesSource source;
    return source;
}

LocalizationController::DeviceLanguageSource& deviceLanguageSource() {
    static LocalizationController::DeviceLanguageSource source;
    return source;
}

// The patch script's lines: from the test's source when one is set, else from the configuration
// text of the scene's ConfigurationController.
std::vector<std::string> patchLines() {
    if (linesSource()) return linesSource()(LocalizationController::patchScriptName);
    if (ConfigurationController* configuration = ConfigurationController::instanceIfPresent())
        return configuration->scriptWithName(asciiLowercase(LocalizationController::patchScriptName));
    return {};
}

// The cells are views into the line, so the line has to outlive them. Empty cells are kept to hold
// the column positions: "a", tab, tab, "b" gives three cells. Even an empty line gives one empty
// cell, so front() is valid on the result.
std::vector<std::string_view> splitCells(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        cells.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

// The search resumes behind the inserted text, which lets "-" become "- " without finding its own
// hyphen again. `from` must not be empty, or the loop would never end.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string nameOf(Language language) {
    return std::string(languageName(language));
}

} // namespace

// ---- class-level ----------------------------------------------------------------------------

const std::vector<std::string>& LocalizationController::unfoundKeys() {
    return unfound().inOrder;
}

// Clearing both parts allows every key to be reported once more.
void LocalizationController::forgetUnfoundKeys() {
    unfound().inOrder.clear();
    unfound().known.clear();
}

void LocalizationController::setLinesSource(LinesSource source) {
    linesSource() = std::move(source);
}

void LocalizationController::setDeviceLanguageSource(DeviceLanguageSource source) {
    deviceLanguageSource() = std::move(source);
}

Language LocalizationController::deviceLanguage() {
    return deviceLanguageSource() ? deviceLanguageSource()() : localeLanguage();
}

// With no controller the lowercased key itself is the answer, and nothing is recorded as missing.
std::string LocalizationController::stringForKey(std::string_view key) {
    if (LocalizationController* controller = instanceIfPresent()) return controller->textForKey(key);
    return asciiLowercase(key);
}

// Catches a null pointer before a string_view is built from it, which would be undefined
// behaviour. String literals take this overload too.
std::string LocalizationController::stringForKey(const char* key) {
    if (key == nullptr) return "NULL KEY";
    return stringForKey(std::string_view(key));
}

std::string LocalizationController::stringForLowercaseKey(std::string_view lowerKey) {
    return stringForKey(lowerKey);
}

// A missing text and an empty one look the same here; textForKeyInLanguage tells them apart.
std::string LocalizationController::stringForKeyInLanguage(std::string_view key, Language language) {
    return textForKeyInLanguage(key, language).value_or(std::string());
}

std::optional<std::string> LocalizationController::textForKeyInLanguage(std::string_view key,
                                                                        Language language) {
    LocalizationController* controller = instanceIfPresent();
    if (controller == nullptr) return std::nullopt;
    return controller->stringInLanguage(key, language);
}

// Uses find() and not textForKey(), so asking about a missing key does not report it.
bool LocalizationController::keyExists(std::string_view key) {
    LocalizationController* controller = instanceIfPresent();
    return controller != nullptr && controller->find(key) != nullptr;
}

// In Japanese a space is added after each full-width stop, exclamation mark and colon and after
// each hyphen, so "A-B" becomes "A- B". A second pass would give "A-  B", so text that textForKey
// has already treated should not be sent through again.
std::string LocalizationController::standardReplacements(std::string_view text) {
    LocalizationController* controller = instanceIfPresent();
    const bool japanese = controller != nullptr && controller->currentLanguage == Language::Japanese;
    std::string out(text);
    if (out.find('<') != std::string::npos) replaceAll(out, "<br>", "\n");
    if (japanese) {
        replaceAll(out, "\u3002", "\u3002 ");
        replaceAll(out, "\uFF01", "\uFF01 ");
        replaceAll(out, "\uFF1A", "\uFF1A ");
        replaceAll(out, "-", "- ");
    }
    return out;
}

std::shared_ptr<engine::Font> LocalizationController::currentFont() {
    LocalizationController* controller = instanceIfPresent();
    if (controller != nullptr && controller->interfaceFont) return controller->interfaceFont;
    return engine::Font::defaultFont();
}

// The map is filled by findSystemLanguage; before that, or when the entry holds no font, the
// current font is used.
std::shared_ptr<engine::Font> LocalizationController::fontForLanguage(Language language) {
    if (LocalizationController* controller = instanceIfPresent()) {
        auto it = controller->fontMap.find(languageName(language));
        if (it != controller->fontMap.end() && it->second) return it->second;
    }
    return currentFont();
}

LocalizedLanguageDirection LocalizationController::layoutDirection() {
    LocalizationController* controller = instanceIfPresent();
    return controller != nullptr ? controller->fontDirection : LocalizedLanguageDirection::LeftToRight;
}

// Indexed by the enumeration value, so the order must follow it. The 40 entries end at Vietnamese
// (39); ChineseSimplified (40) and the values after it give "N".
std::string_view LocalizationController::languageCodeForSystemLanguage(Language language) {
    static constexpr std::array<std::string_view, 40> codes = {
        "AF",    "AR", "BA", "BE", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FA", "FI",
        "FR",    "DE", "EL", "HE", "HU", "IS", "ID", "IT", "JA", "KO", "LA", "LT", "NO", "PL",
        "PT-BR", "RO", "RU", "SH", "SK", "SL", "ES", "SW", "TH", "TR", "UK", "VI",
    };
    const auto index = static_cast<size_t>(language);
    return index < codes.size() ? codes[index] : "N";
}

// ---- lifecycle ------------------------------------------------------------------------------

void LocalizationController::awake() {
    // The lambda captures nothing and finds the controller anew on each call. `this` is the token
    // that onDestroy passes again to uninstall.
    LocalizedTextHook::install(
        this, [](std::string_view key) { return LocalizationController::stringForKey(key); });
}

void LocalizationController::onDestroy() {
    LocalizedTextHook::uninstall(this);
}

// ---- choosing and loading -------------------------------------------------------------------

bool LocalizationController::languageIsSupported(Language language) const {
    return std::find(supportedLanguages.begin(), supportedLanguages.end(), language) !=
           supportedLanguages.end();
}

// The order of supportedLanguages matters: its first entry stands in wherever a language is
// unsupported or its file cannot be loaded.
Language LocalizationController::firstSupportedLanguage() const {
    return supportedLanguages.empty() ? Language::English : supportedLanguages.front();
}

// Besides choosing a language, this fills the font map, where a later entry for the same language
// replaces an earlier one. The stored choice comes first, and the device's language is asked for
// only when nothing is stored.
Language LocalizationController::findSystemLanguage() {
    for (const FontForLanguage& entry : fontsForLanguages) {
        TDebug::LogYellow("[LocalizationController] Font map: " + nameOf(entry.language));
        fontMap[nameOf(entry.language)] = entry.font;
    }
    const std::string stored = engine::PlayerPrefs::getString(languagePreferenceKey, "");
    TDebug::LogYellow("[LocalizationController] Try load previousLanguage (" + stored + ")");
    if (!stored.empty()) {
        const Language previous = languageFromName(stored);
        if (languageIsSupported(previous)) return previous;
        // A name from another build (or no language at all) would leave every text as its key.
        TDebug::LogWarning("[LocalizationController] The stored language '" + stored +
                           "' is not supported, using " + nameOf(firstSupportedLanguage()));
        return firstSupportedLanguage();
    }
    Language device = deviceLanguage();
    // A device that reports Chinese without a region, such as "zh", is given the simplified form;
    // "zh_TW" has already become ChineseTraditional by now.
    if (device == Language::Chinese) device = Language::ChineseSimplified;
    TDebug::LogYellow("[LocalizationController] Try load language again " + nameOf(device));
    return languageIsSupported(device) ? device : firstSupportedLanguage();
}

// Loads the file without the patch, so callers follow up with checkForPatch. With an empty
// supported list the language is still recorded as current, but loadLanguage returns at once and
// the dictionary keeps its old content.
void LocalizationController::setLanguage(Language language) {
    TDebug::LogPink("[LocalizationController] SET LANGUAGE: " + nameOf(language));
    // A precache still running would walk allKeys, which the load below clears.
    stopAllRoutines();
    Language target = language;
    if (!languageIsSupported(language) && !supportedLanguages.empty()) {
        target = firstSupportedLanguage();
        TDebug::LogWarning("[LocalizationController] " + nameOf(language) + " is not supported, using " +
                           nameOf(target));
    }
    // The language loaded can differ from the target. If French is asked for, its file is broken
    // and English is first in the list, then currentLanguage becomes English while the preference
    // stores French.
    const Language loaded = loadLanguage(target, currentLanguageDictionary);
    currentLanguage = loaded != Language::Unknown ? loaded : target;
    // The choice is kept even when its file failed this time, so a repaired build honours it.
    engine::PlayerPrefs::setString(languagePreferenceKey, languageName(target));
    fontDirection = currentLanguage == Language::Arabic ? LocalizedLanguageDirection::RightToLeft
                                                        : LocalizedLanguageDirection::LeftToRight;
}

// The notifications come last because listeners may read texts at once, and those must already be
// loaded and patched.
void LocalizationController::userRequestLanguageChange(Language language) {
    setLanguage(language);
    checkForPatch();
    // Texts on screen would otherwise keep the old language until they are next shown.
    NotificationServer::instance().postNotification(kLanguageDidUpdateNotification);
    NotificationServer::instance().postNotification(kLanguageDidChangeNotification);
}

// English has its own file field and is answered before the list is searched, so an English entry
// in jsonFiles is not consulted. For other languages the first matching entry is used.
std::optional<std::string> LocalizationController::rawJSONForLanguage(Language language) const {
    if (language == Language::English) return englishJSON.read();
    for (const JSONForLanguage& entry : jsonFiles)
        if (entry.language == language) return entry.jsonFile.read();
    TDebug::LogError("[LocalizationController] CANNOT FIND A FILE FOR LANGUAGE '" + nameOf(language) +
                     "', FALLING BACK TO ENGLISH");
    return englishJSON.read();
}

// Returns the language whose texts ended up in the dictionary, which may be the fallback. Unknown
// has two cases: an unsupported language leaves the dictionary untouched, while a failure of both
// files empties it.
Language LocalizationController::loadLanguage(Language language, Dictionary& dictionary) {
    if (!languageIsSupported(language)) return Language::Unknown;
    // allKeys belongs to the current dictionary only, and comparing addresses tells it from a
    // temporary one.
    if (&dictionary == &currentLanguageDictionary) allKeys.clear();
    const std::optional<std::string> raw = rawJSONForLanguage(language);
    if (raw && decodeInto(*raw, language, dictionary)) return language;
    const Language fallback = firstSupportedLanguage();
    // When the failed language is itself the fallback, reading the same file again would gain
    // nothing.
    if (fallback != language && languageIsSupported(fallback)) {
        TDebug::LogError("[LocalizationController] Using " + nameOf(fallback) + " instead of " +
                         nameOf(language));
        const std::optional<std::string> fallbackRaw = rawJSONForLanguage(fallback);
        if (fallbackRaw && decodeInto(*fallbackRaw, fallback, dictionary)) return fallback;
    }
    // Without this the texts of the previous language would stay in place and be shown under the
    // new one.
    dictionary.clear();
    return Language::Unknown;
}

// Collects into a local dictionary first, because the reader hands over texts before it can know
// whether the rest of the file parses. On failure the caller's dictionary is unchanged.
bool LocalizationController::decodeInto(const std::string& json, Language language, Dictionary& dictionary) {
    Dictionary texts;
    const LanguageFileResult read = readLanguageFile(json, [&texts](std::string&& key, std::string&& text) {
        // Keys that differ only in case fall together: "Play" followed by "PLAY" leaves one entry,
        // "play", with the later text.
        texts.insert_or_assign(asciiLowercase(key), std::move(text));
    });
    if (read.outcome == LanguageFileResult::Outcome::NotJson) {
        TDebug::LogError("[LocalizationController] The file for " + nameOf(language) +
                         " is not valid JSON: " + read.error);
        return false;
    }
    if (read.outcome == LanguageFileResult::Outcome::NotAnObject) {
        TDebug::LogError("[LocalizationController] The file for " + nameOf(language) +
                         " is not a JSON object of texts");
        return false;
    }
    if (read.skippedMembers > 0)
        TDebug::LogWarning("[LocalizationController] " + std::to_string(read.skippedMembers) +
                           " members of the file for " + nameOf(language) +
                           " are not texts and were skipped");
    // The new texts move in without copying, and the old ones are destroyed with the local
    // dictionary.
    dictionary.swap(texts);
    return true;
}

// ---- the patch ------------------------------------------------------------------------------

void LocalizationController::checkForPatch() {
    checkForPatchOnLanguage(currentLanguage, currentLanguageDictionary);
}

void LocalizationController::checkForPatchOnLanguage(Language language, Dictionary& dictionary) {
    const std::vector<std::string> lines = patchLines();
    // The first line is the header naming the languages, so a single line holds no texts to apply.
    if (lines.size() <= 1) return;
    if (!languageIsSupported(language)) return;
    patchLanguage(lines, language, dictionary);
}

void LocalizationController::patchLanguage(const std::vector<std::string>& lines, Language language,
                                           Dictionary& dictionary) {
    if (lines.empty()) return;
    // The header fixes the column for all lines: in "key", "English", "French" the French texts
    // are in column 2. Names are compared without regard to case, and a language with no column
    // takes the English one.
    int column = languageIndexInLine(languageName(language), lines.front());
    if (column < 0) {
        TDebug::LogError("[LocalizationController] CANNOT FIND LANGUAGE! " + nameOf(language));
        column = languageIndexInLine("english", lines.front());
        if (column < 0) {
            TDebug::LogError(
                "[LocalizationController] The language patch has no English column either; not applied");
            return;
        }
    }
    int shortLines = 0;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        // A line too short for the column is only counted, so one bad line does not stop the rest
        // of the patch.
        if (!loadLineIntoDictionary(line, column, dictionary)) ++shortLines;
    }
    if (shortLines > 0)
        TDebug::LogWarning("[LocalizationController] " + std::to_string(shortLines) +
                           " language patch lines have no cell for " + nameOf(language) +
                           "; their texts are kept");
}

int LocalizationController::languageIndexInLine(std::string_view key, std::string_view line) const {
    const std::vector<std::string_view> cells = splitCells(line);
    for (size_t i = 0; i < cells.size(); ++i)
        if (equalsIgnoringCase(cells[i], key)) return static_cast<int>(i);
    return -1;
}

// With index 2, the cells "PLAY", "Play", "Jouer" store "Jouer" under "play". If the third cell is
// absent the result is false and the old text stays, but a cell that is present and empty does
// replace the text with an empty one.
bool LocalizationController::loadLineIntoDictionary(std::string_view line, int languageIndex,
                                                    Dictionary& dictionary) {
    const std::vector<std::string_view> cells = splitCells(line);
    if (languageIndex < 0 || static_cast<size_t>(languageIndex) >= cells.size()) return false;
    std::string key = asciiLowercase(cells.front());
    dictionary.insert_or_assign(key, std::string(cells[static_cast<size_t>(languageIndex)]));
    // The dictionary took its own copy of the key above, so it can be moved here. Patching a
    // temporary dictionary leaves the list alone.
    if (&dictionary == &currentLanguageDictionary) allKeys.push_back(std::move(key));
    return true;
}

// ---- look-ups -------------------------------------------------------------------------------

const std::string* LocalizationController::find(std::string_view key) const {
    // The result points into the current dictionary, so it must not be kept across a language
    // change or a patch.
    auto it = currentLanguageDictionary.find(key);
    return it != currentLanguageDictionary.end() ? &it->second : nullptr;
}

std::string LocalizationController::textForKey(std::string_view key) {
    if (const std::string* text = find(key)) {
        // Most of the work can be skipped when there is no '<' and so no "<br>" to replace;
        // Japanese always takes the longer way for its added spaces.
        if (currentLanguage != Language::Japanese && text->find('<') == std::string::npos) return *text;
        return standardReplacements(*text);
    }
    return reportMissing(key);
}

// Each key is logged once until forgetUnfoundKeys, whatever the language: a key first missed in
// French is not logged again when German lacks it too. The return value does not depend on that,
// and is the lowercased key or an empty text as unfoundReturnsKey says.
std::string LocalizationController::reportMissing(std::string_view key) {
    std::string lower = asciiLowercase(key);
    UnfoundKeys& keys = unfound();
    if (keys.known.insert(lower).second) {
        keys.inOrder.push_back(lower);
        // Only the new key: the whole list on every miss would grow the log without end.
        const std::string message = "[LocalizationController] Unfound keys in language '" +
                                    nameOf(currentLanguage) + "': [\"" + lower + "\"]";
        if (unfoundLogsError) TDebug::LogError(message);
        TWebDebug::Log(message);
    }
    return unfoundReturnsKey ? lower : std::string();
}

// Reads, decodes and patches the whole file on every call, so it is costly for repeated look-ups.
// The text comes back as stored, with "<br>" still in it, since the standard replacements are not
// applied.
std::optional<std::string> LocalizationController::stringInLanguage(std::string_view key, Language language) {
    Dictionary dictionary;
    // A broken file gives another language's texts, which are no answer here.
    if (loadLanguage(language, dictionary) != language) return std::nullopt;
    checkForPatchOnLanguage(language, dictionary);
    auto it = dictionary.find(key);
    if (it == dictionary.end()) return std::nullopt;
    return it->second;
}

// ---- glyphs ---------------------------------------------------------------------------------

void LocalizationController::startPrecache() {
    startRoutine(precacheFontGlyphs());
}

engine::Routine LocalizationController::precacheFontGlyphs() {
    // The shared pointer keeps this font alive over the waits, even if the controller's font is
    // exchanged meanwhile.
    std::shared_ptr<engine::Font> font = currentFont();
    // By index: the patch may still add keys while this runs.
    for (size_t i = 0; i < allKeys.size(); ++i) {
        // Goes through textForKey so that the characters requested are those of the patched text
        // after replacements. One key is handled per frame, so 300 keys spread over 300 frames.
        const std::string text = textForKey(allKeys[i]);
        font->requestCharactersInTexture(text);
        co_await engine::WaitFrame{};
    }
}

/*
 * Converts between the Language enumeration, its stored names and locale codes using two constant
 * tables. Names are found by position, so the name table and the enumeration have to stay in step,
 * while the code table pairs each code with its value explicitly. Input that matches nothing ends
 * as Unknown or "Unknown", so callers get no error to handle.
 */
#include "ui/localisation/Language.h"

#include "foundation/config/CaseInsensitive.h"

#include <array>
#include <string>
#include <utility>

namespace {

// The position is the enumeration value: "English" is entry 10 because Language::English is 10. A
// new language has to go into both at the same place, and "Unknown" must stay last because
// languageName falls back to the last entry.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

// Several codes may lead to one language, as "no", "nb" and "nn" do for Norwegian. Codes are
// written in lower case because the look-up lowercases its input first.
constexpr std::pair<std::string_view, Language> kIsoCodes[] = {
    {"af", Language::Afrikaans},     {"ar", Language::Arabic},        {"eu", Language::Basque},
    {"be", Language::Belarusian},    {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"zh", Language::Chinese},       {"cs", Language::Czech},         {"da", Language::Danish},
    {"nl", Language::Dutch},         {"en", Language::English},       {"et", Language::Estonian},
    {"fo", Language::Faroese},       {"fi", Language::Finnish},       {"fr", Language::French},
    {"de", Language::German},        {"el", Language::Greek},         {"he", Language::Hebrew},
    {"iw", Language::Hebrew},        {"hu", Language::Hungarian},     {"is", Language::Icelandic},
    {"id", Language::Indonesian},    {"in", Language::Indonesian},    {"it", Language::Italian},
    {"ja", Language::Japanese},      {"ko", Language::Korean},        {"lv", Language::Latvian},
    {"lt", Language::Lithuanian},    {"no", Language::Norwegian},     {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},     {"pl", Language::Polish},        {"pt", Language::Portuguese},
    {"ro", Language::Romanian},      {"ru", Language::Russian},       {"sh", Language::SerboCroatian},
    {"sr", Language::SerboCroatian}, {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian},
    {"sk", Language::Slovak},        {"sl", Language::Slovenian},     {"es", Language::Spanish},
    {"sv", Language::Swedish},       {"th", Language::Thai},          {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},     {"vi", Language::Vietnamese},
};

} // namespace

std::string_view languageName(Language language) {
    // A negative value becomes a huge index here, so the single upper bound check covers both
    // ends.
    const auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

Language languageFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Language>(i);
    return Language::Unknown;
}

Language languageFromLocale(std::string_view locale) {
    // Without a separator `end` is npos and the whole text is taken as the code.
    const size_t end = locale.find_first_of("_-.@");
    const std::string code = asciiLowercase(locale.substr(0, end));
    Language found = Language::Unknown;
    for (const auto& [iso, language] : kIsoCodes)
        if (iso == code) found = language;
    // Only Chinese needs its region. The npos test has to come before locale[end] is read, and a
    // '.' or '@' there means an encoding or modifier follows, not a region.
    if (found != Language::Chinese || end == std::string_view::npos || locale[end] == '.' ||
        locale[end] == '@')
        return found;
    // For "zh_TW.UTF-8" `end` is 2 and the dot is at 5, so two characters from position 3 give
    // "tw". With no dot the count is very large and substr stops at the end of the text.
    const std::string region =
        asciiLowercase(locale.substr(end + 1, locale.find_first_of(".@", end + 1) - end - 1));
    if (region == "tw" || region == "hk" || region == "mo" || region == "hant")
        return Language::ChineseTraditional;
    if (region == "cn" || region == "sg" || region == "hans") return Language::ChineseSimplified;
    return found;
}

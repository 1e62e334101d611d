/*
 * Builds a random name from four cached word lists, which are shared static state. GenerateName
 * refills them through InitialiseLists when they are empty or were read in another language, picks
 * a gender, draws one title and one name, and hands both to CombineTitleAndNameForLanguage for the
 * word order. French needs one more step, because the article before the title depends on its
 * first letter.
 */
#include "progression/quests/MedievalNameGenerator.h"

#include "engine/core/Random.h"
#include "engine/core/render/Unicode.h"
#include "foundation/log/TDebug.h"
#include "progression/economy/EconomyText.h"
#include "ui/localisation/LocalizationController.h"

#include <algorithm>

// Lower case only: a letter must go through lowerFrench before it is looked up here.
const std::vector<char32_t> MedievalNameGenerator::frenchVowels = {U'a', U'e', U'i', U'o', U'u', U'y', U'à',
                                                                   U'è', U'ù', U'é', U'â', U'ê', U'î', U'ô',
                                                                   U'û', U'ë', U'ï', U'ü', U'ÿ', U'æ', U'œ'};

namespace {

// Enough case folding for the first letter of a French title.
char32_t lowerFrench(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // Latin-1 capitals sit 32 below their small letters, as in É 0xC9 + 0x20 = é 0xE9; 0xD7 is the
    // multiplication sign and has no small form. Œ and Ÿ lie outside this range and do not follow
    // the 32 step, hence their own lines.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == U'Œ') return U'œ';
    if (c == U'Ÿ') return U'ÿ';
    return c;
}

Language currentLanguage() {
    const LocalizationController* localisation = LocalizationController::instanceIfPresent();
    return localisation ? localisation->currentLanguage : Language::English;
}

} // namespace

// Splits the text at commas, with the ideographic comma counted as one, and trims each part. Empty
// parts are kept: "Sir, Lady," gives "Sir", "Lady" and "". Even an empty text gives one empty
// part, so the result is never an empty list.
std::vector<std::string> MedievalNameGenerator::GetListForKey(std::string_view locKey) {
    std::string text = economyText::replaceAll(LocalizationController::stringForKey(locKey), "、", ",");
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view part = std::string_view(text).substr(
            start, comma == std::string::npos ? std::string::npos : comma - start);
        parts.emplace_back(economyText::trimmed(part));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

void MedievalNameGenerator::InitialiseLists() {
    listsLanguage = currentLanguage();
    titlesMale = GetListForKey("name_generation_title_male");
    titlesFemale = GetListForKey("name_generation_title_female");
    namesMale = GetListForKey("name_generation_name_male");
    namesFemale = GetListForKey("name_generation_name_female");
    const std::vector<std::string> ungendered = GetListForKey("name_generation_title_ungendered");
    // A language without ungendered titles holds a one-character placeholder.
    const bool placeholder = ungendered.empty() ||
                             (ungendered.size() == 1 && engine::unicode::countCodePoints(ungendered[0]) <= 1);
    if (placeholder) return;
    // Ungendered titles join both lists, so they can be drawn for either gender.
    titlesMale.insert(titlesMale.end(), ungendered.begin(), ungendered.end());
    titlesFemale.insert(titlesFemale.end(), ungendered.begin(), ungendered.end());
}

void MedievalNameGenerator::ResetLists() {
    titlesMale.clear();
    titlesFemale.clear();
    namesMale.clear();
    namesFemale.clear();
    listsLanguage = Language::Unknown;
}

std::string MedievalNameGenerator::GenerateName() {
    const Language language = currentLanguage();
    // An empty titlesMale stands for lists not read yet, which is the state ResetLists leaves
    // behind.
    if (titlesMale.empty() || listsLanguage != language) InitialiseLists();
    const bool isMale = engine::Random::range(0, 2) == 0;
    const auto& titles = isMale ? titlesMale : titlesFemale;
    const auto& names = isMale ? namesMale : namesFemale;
    // The upper bound of range is exclusive, so the list's size can be passed as it is; an empty
    // list gives an empty string instead of an index out of range.
    auto pick = [](const std::vector<std::string>& list) {
        return list.empty()
                   ? std::string()
                   : list[static_cast<size_t>(engine::Random::range(0, static_cast<int>(list.size())))];
    };
    const std::string title = pick(titles);
    const std::string name = pick(names);
    return CombineTitleAndNameForLanguage(language, title, name, isMale);
}

std::string MedievalNameGenerator::CombineTitleAndNameForLanguage(Language language, std::string_view title,
                                                                  std::string_view name, bool isMale) {
    const std::string t(title);
    const std::string n(name);
    switch (language) {
    case Language::English:
    case Language::German:
    case Language::Spanish:
    case Language::Italian:
    case Language::Portuguese:
    case Language::Russian:
    // Arabic puts the honorific first, as English does: "الفارس طارق".
    case Language::Arabic:
        return t + " " + n;
    case Language::Japanese:
        return n + t;
    case Language::Korean:
        return n + " " + t;
    case Language::French:
        // The elided article takes no space and ignores gender: "Roland l'Intrépide". H is not
        // among the vowels, so "Hardi" gives "Roland le Hardi".
        if (FrenchTitleStartsWithVowel(t)) return n + " l'" + t;
        return n + (isMale ? " le " : " la ") + t;
    default:
        TDebug::LogError("[MedievalNameGenerator] Unsupported language: " +
                         std::string(languageName(language)));
        return t + " " + n;
    }
}

bool MedievalNameGenerator::FrenchTitleStartsWithVowel(std::string_view title) {
    if (title.empty()) {
        TDebug::LogError("[MedievalNameGenerator] FrenchTitleStartsWithVowel was passed a null/empty title");
        return false;
    }
    size_t pos = 0;
    // Decodes a whole code point, since an accented letter such as É takes two bytes in UTF-8 and
    // its first byte alone would match nothing.
    const char32_t first = lowerFrench(engine::unicode::decode(title, pos));
    return std::find(frenchVowels.begin(), frenchVowels.end(), first) != frenchVowels.end();
}

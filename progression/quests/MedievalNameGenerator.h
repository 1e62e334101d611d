#pragma once
// The quest giver's name on a quest card: a gendered title and a given name from the localised
// word lists, joined in the word order of the current language ("Sir Roland", "Roland le Hardi").
// The lists are read in the language current at that moment, and read again once it has changed.

#include "ui/localisation/Language.h"

#include <string>
#include <string_view>
#include <vector>

class MedievalNameGenerator {
public:
    static std::string GenerateName();

    static void InitialiseLists();
    static std::vector<std::string> GetListForKey(std::string_view locKey);
    static std::string CombineTitleAndNameForLanguage(Language language, std::string_view title,
                                                      std::string_view name, bool isMale);
    static bool FrenchTitleStartsWithVowel(std::string_view title);

    // Forgets the cached lists, so the next name reads them again (tests, a language change).
    static void ResetLists();

    static inline std::vector<std::string> titlesMale, titlesFemale, namesMale, namesFemale;
    // The language the lists above were read in.
    static inline Language listsLanguage = Language::Unknown;
    static const std::vector<char32_t> frenchVowels;
};

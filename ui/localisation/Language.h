#pragma once
// The languages the game knows, by the names it stores in the preferences and matches against the
// patch table's header: the spelling is part of the stored format.

#include <string_view>

enum class Language {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

enum class LocalizedLanguageDirection { RightToLeft = 0, LeftToRight = 1 };

// "English", "SerboCroatian", ...; "Unknown" for a value outside the enumeration.
std::string_view languageName(Language language);
// The language whose name is exactly the text; Unknown for any other text.
Language languageFromName(std::string_view name);
// The language of an ISO 639-1 code or a locale name ("fr", "pt_BR.UTF-8", "zh_TW"); Unknown when
// none matches. Chinese without a region stays Chinese.
Language languageFromLocale(std::string_view locale);

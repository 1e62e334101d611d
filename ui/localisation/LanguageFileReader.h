#pragma once
// Reads a language file (one flat JSON object of texts) in one pass, member by member in file
// order. A parsed document would keep its keys in an insertion-ordered map whose every insert
// searches the keys before it, which makes a big language quadratic to load.

#include <functional>
#include <string>
#include <string_view>

struct LanguageFileResult {
    enum class Outcome { Texts, NotJson, NotAnObject };
    Outcome outcome = Outcome::Texts;
    std::string error;      // the parser's message when the file is not JSON
    int skippedMembers = 0; // members whose value is not a text
};

// Calls `text` for every member whose value is a string, in file order (a later member with the
// same key comes later, so it wins where the caller assigns).
LanguageFileResult readLanguageFile(std::string_view json,
                                    const std::function<void(std::string&& key, std::string&& text)>& text);

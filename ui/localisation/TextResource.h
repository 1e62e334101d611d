#pragma once
// A text the game ships (a language file): read from a file when asked, or held in memory.

#include <optional>
#include <string>

struct TextResource {
    std::string name;
    std::string path;                // read afresh on every read() when set
    std::optional<std::string> text; // used instead of the file when set

    static TextResource fromFile(std::string path);
    static TextResource fromText(std::string name, std::string text);

    // None when the file cannot be read (the reason is logged).
    std::optional<std::string> read() const;
    bool empty() const { return path.empty() && !text; }
};

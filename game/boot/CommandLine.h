#pragma once
// The runner's options. Items with two dashes are ours; items with one dash are build-time
// flags ("-verboselogging yes") and pass through to the flag loader with their values; a link
// before them is the link the game was opened with.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CommandLine {
    bool help = false;
    bool headless = false;
    long frames = -1;
    bool fullSpeed = false;
    std::string documentsDir;
    std::string dataDir;
    std::string captureDir;
    int captureEvery = 1;
    std::string logLevel; // empty: the scene's own level
    // A link the game was opened with ("snorvy://redeem?code=..."), as the desktop hands one over:
    // an item before the first build-time flag that names a scheme. The game reads its scheme.
    std::string link;
    std::vector<std::string> buildFlags;
};

struct ParseResult {
    std::optional<CommandLine> options; // none: bad usage
    std::string error;
};

// "scheme://..." with a scheme of letters, digits, "+", "-" and ".", starting with a letter.
bool looksLikeLink(std::string_view item);
ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText(std::string_view program);

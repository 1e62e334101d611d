#pragma once
// Holds the configuration text that ships with the game and splits it into named scripts of
// command lines.
//
// The text format:
// - lines are split at line feeds; a carriage return before a line feed is dropped, so a text
//   saved with CRLF line ends reads as with LF; a byte-order mark at the start is ignored;
// - a line of zero or one character, a line starting with "//" and a line starting with TAB are
//   ignored;
// - a line starting with "::" opens a script: its name is the line's first TAB-separated field with
//   every ":: " and then every "::" removed; the rest of the line is ignored;
// - every other line belongs to the script opened above it, exactly as written;
// - lines above the first header, and those of a header whose name comes out empty, are dropped;
// - a script is stored under its lower-cased name when it has at least one line; a later script
//   of the same name replaces an earlier one.
//
// The text comes from `localConfig` when set, else from the data file `localConfigAsset`
// (relative to the game's data folder).

#include "foundation/singletons/SingletonComponent.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ConfigurationController : public SingletonComponent<ConfigurationController> {
public:
    // Scene data: the configuration text itself, or the data file that holds it.
    std::optional<std::string> localConfig;
    std::string localConfigAsset = "config/configuration.txt";

    void loadConfiguration();
    void bootstrap() { loadConfiguration(); }

    static std::string scriptNameFromLine(std::string_view line);
    // The stored lines of the script (lower-cased name); an empty list when there is none. The
    // reference stays valid until the next loadConfiguration().
    const std::vector<std::string>& scriptWithName(std::string_view scriptName) const;
    size_t scriptCount() const { return configurationScripts.size(); }

    // loadConfiguration(), registerSharedCommands(), then the script with a budget of 100000.
    void runEditorScript(std::string_view scriptName);

    // The configuration text as loadConfiguration reads it; none when it cannot be read.
    std::optional<std::string> localConfigText() const;

    // Lines whose lower-cased text begins with the lower-cased `command`: their field at
    // collectIndex (fields counted from 0, empty ones included), lower-cased, without repeats when
    // disallowDupes. Lines without that field are skipped. None for `raw` reads the configuration
    // text of the scene's ConfigurationController.
    static std::vector<std::string> hackParse(std::optional<std::string_view> raw, std::string_view command,
                                              int collectIndex, bool disallowDupes);
    // The same scan; each matching line whole, lower-cased when asked.
    static std::vector<std::string> hackParse(std::optional<std::string_view> raw, std::string_view command,
                                              bool returnToLowered);

    // Deletes every file of the documents folder whose name begins with "core." (the save files).
    static void sandblastCachedConfig();

    // The text's lines as the format reads them: LF-split, a trailing CR and a leading byte-order
    // mark removed.
    static std::vector<std::string_view> splitLines(std::string_view text);

private:
    std::unordered_map<std::string, std::vector<std::string>> configurationScripts;
};

/*
 * Cuts the configuration text into named scripts and searches such text line by line.
 * loadConfiguration fills configurationScripts, which scriptWithName reads; the hackParse pair
 * goes around that map and scans the raw lines, so it needs no load beforehand. splitLines returns
 * views into its argument, so its callers must keep the text alive while they use the lines.
 * sandblastCachedConfig stands apart: it deletes files from the documents directory.
 */
#include "foundation/config/ConfigurationController.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"
#include "foundation/script/CommandDispatch.h"
#include "foundation/script/SharedCommands.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

std::string removeAll(std::string text, std::string_view what) {
    size_t at = 0;
    // The search resumes at the cut, so removing "::" from "a::::b" gives "ab". The text to remove
    // must not be empty: it would be found at the same place for ever.
    while ((at = text.find(what, at)) != std::string::npos)
        text.erase(at, what.size());
    return text;
}

// Calls visit(line, lowered) for each line of the text (none: the scene's configuration text)
// whose lower-cased form begins with the lower-cased command.
template <class Visit>
void forEachCommandLine(std::optional<std::string_view> raw, std::string_view command, Visit visit) {
    // Declared outside the branch because raw becomes a view into it and is read until the loop
    // ends.
    std::optional<std::string> owned;
    if (!raw) {
        ConfigurationController* controller = ConfigurationController::instance();
        if (controller) owned = controller->localConfigText();
        if (!owned) return;
        raw = *owned;
    }
    const std::string prefix = asciiLowercase(command);
    for (std::string_view line : ConfigurationController::splitLines(*raw)) {
        std::string lower = asciiLowercase(line);
        // Matches a beginning, not a whole field: "give" also finds a line starting with
        // "giveall". An empty command matches each line, comments and blank lines included.
        if (lower.starts_with(prefix)) visit(line, lower);
    }
}

} // namespace

std::vector<std::string_view> ConfigurationController::splitLines(std::string_view text) {
    // Drops the UTF-8 byte order mark, which would otherwise hide a "::" or "//" at the start of
    // the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines;
    size_t start = 0;
    // Runs once more after a final line feed: "a\r\nb\n" gives "a", "b" and an empty line, and an
    // empty text gives one empty line.
    while (true) {
        size_t lf = text.find('\n', start);
        std::string_view line =
            text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    return lines;
}

std::optional<std::string> ConfigurationController::localConfigText() const {
    // A text set in localConfig wins over the file; the file is read afresh on each call.
    if (localConfig) return localConfig;
    const std::string path = engine::Paths::join(engine::Paths::dataDir(), localConfigAsset);
    std::optional<std::string> text = SystemHelper::stringWithContentsOfFile(path);
    if (!text) TDebug::LogError("[ConfigurationController] Cannot read the configuration text " + path);
    return text;
}

void ConfigurationController::loadConfiguration() {
    // Cleared before the read, so a failed read leaves no scripts instead of stale ones.
    configurationScripts.clear();
    const std::optional<std::string> text = localConfigText();
    if (!text) return;

    std::string currentName;
    std::vector<std::string> currentLines;
    auto storeCurrent = [&] {
        // Lines before the first heading have no name and are dropped. A repeated name replaces
        // the earlier script, unless the later one has no lines.
        if (!currentName.empty() && !currentLines.empty())
            configurationScripts[asciiLowercase(currentName)] = std::move(currentLines);
        // Needed after the move too, as a moved-from vector has no guaranteed contents.
        currentLines.clear();
    };
    for (std::string_view line : splitLines(*text)) {
        // The length test comes first, so front() is not called on an empty line. Lines of a
        // single character are skipped as well.
        if (line.size() <= 1 || line.starts_with("//") || line.front() == '\t') continue;
        if (line.starts_with("::")) {
            storeCurrent();
            currentName = scriptNameFromLine(line);
            continue;
        }
        currentLines.emplace_back(line);
    }
    // No heading follows the last script, so it is stored here.
    storeCurrent();
}

std::string ConfigurationController::scriptNameFromLine(std::string_view line) {
    std::string_view field = line.substr(0, line.find('\t'));
    // The longer mark must go first: ":: Name" becomes "Name", whereas removing "::" first would
    // leave a blank before it.
    return removeAll(removeAll(std::string(field), ":: "), "::");
}

const std::vector<std::string>& ConfigurationController::scriptWithName(std::string_view scriptName) const {
    // Static so that the returned reference stays valid. A reference to a found script lasts until
    // the next loadConfiguration clears the map.
    static const std::vector<std::string> none;
    auto it = configurationScripts.find(asciiLowercase(scriptName));
    return it == configurationScripts.end() ? none : it->second;
}

void ConfigurationController::runEditorScript(std::string_view scriptName) {
    loadConfiguration();
    SharedCommands::registerSharedCommands();
    CommandDispatch::run(scriptName, 100000);
}

std::vector<std::string> ConfigurationController::hackParse(std::optional<std::string_view> raw,
                                                            std::string_view command, int collectIndex,
                                                            bool disallowDupes) {
    std::vector<std::string> out;
    forEachCommandLine(raw, command, [&](std::string_view, const std::string& lower) {
        // fields counted from 0, empty fields included
        size_t start = 0;
        int field = 0;
        bool found = false;
        std::string_view value;
        std::string_view view(lower);
        while (true) {
            size_t tab = view.find('\t', start);
            // Tested before the end of the line, so the last field can be taken too. For
            // "Give\tGold\t5" and index 1 the result is "gold", lower-cased because the lowered
            // line is cut.
            if (field == collectIndex) {
                value =
                    view.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
                found = true;
                break;
            }
            if (tab == std::string_view::npos) break;
            start = tab + 1;
            ++field;
        }
        // A line with too few fields adds nothing, whereas an empty field is collected as an empty
        // text.
        if (!found) return;
        std::string item(value);
        // Compares lowered values, so "Gold" and "gold" are duplicates and the first keeps its
        // place.
        if (disallowDupes && std::find(out.begin(), out.end(), item) != out.end()) return;
        out.push_back(std::move(item));
    });
    return out;
}

std::vector<std::string> ConfigurationController::hackParse(std::optional<std::string_view> raw,
                                                            std::string_view command, bool returnToLowered) {
    std::vector<std::string> out;
    forEachCommandLine(raw, command, [&](std::string_view line, std::string& lower) {
        // The lowered line is built anew for each match and not read afterwards, so it may be
        // moved from; the original is a view and has to be copied.
        out.push_back(returnToLowered ? std::move(lower) : std::string(line));
    });
    return out;
}

void ConfigurationController::sandblastCachedConfig() {
    const std::string folder = SystemHelper::documentsDirectory();
    engine::Log::info("Directory: " + folder);
    std::error_code ec;
    // Paths are gathered first and deleted afterwards, so the directory does not change while it
    // is being iterated.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    if (ec) engine::Log::error("[ConfigurationController] Cannot list " + folder + ": " + ec.message());
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        TDebug::LogGreen("Should I delete?: " + name);
        // Case counts here: "core.txt" is deleted, "Core.txt" and "score.txt" stay. Subfolders
        // were not collected, so nothing inside them is touched.
        if (name.starts_with("core.")) {
            engine::Log::info("Yes, deleting: " + path.string());
            SystemHelper::removeFileAtPath(path.string());
        }
    }
}

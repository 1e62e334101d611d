#pragma once
// Where the game keeps its files. Every path is returned without a trailing slash; join names with
// Paths::join (or std::filesystem::path).
//
// Precedence, highest first:
//   documents: setDocumentsDir (the --documents-dir option), $SNORVY_DOCUMENTS_DIR,
//              $XDG_DATA_HOME/snorvy-quest, $HOME/.local/share/snorvy-quest
//   config:    setConfigDir, $SNORVY_CONFIG_DIR, $XDG_CONFIG_HOME/snorvy-quest, $HOME/.config/snorvy-quest
//   data:      setDataDir, $SNORVY_DATA_DIR, data/ beside the executable, the source tree's data/
// Empty values count as unset; relative XDG values are ignored, as the XDG rules require.
//
// documentsDir() and configDir() create their folder when it is missing, so writers can rely on it;
// dataDir() is read-only and never created. Safe to call from any thread.

#include <string>
#include <string_view>

namespace engine {

class Paths {
public:
    static std::string documentsDir();
    static std::string configDir();
    static std::string dataDir();

    // An empty path removes the override.
    static void setDocumentsDir(std::string_view path);
    static void setConfigDir(std::string_view path);
    static void setDataDir(std::string_view path);

    // The folder holding the running executable; empty when it cannot be read.
    static std::string executableDir();

    // Creates the folder and its parents; true when it exists afterwards. Failures are logged.
    static bool ensureDir(std::string_view path);

    // dir + "/" + name, without doubling a slash.
    static std::string join(std::string_view dir, std::string_view name);
};

} // namespace engine

#pragma once
// The key/value store of texts behind the player state, and its files.
//
// The whole store is one text: a checksum, then key/value records. That text is scrambled and
// written into a ring of save files "<stem>.2.<0-5>[.online]", one file per save, so earlier saves
// survive a damaged write. At start the newest ring file that verifies is loaded.
//
// Save-text separators have no escaping, so a key or value whose record would not read back
// exactly as written (a tab, a line feed, "%$%" or "!%#%!" inside it, or an end that joins with
// the separator after it, as a value ending in "%$" does) is refused rather than stored: one such
// value would make the whole file fail its checksum on the next load.
//
// A save builds the store's text at once and hands it to the save worker, which scrambles it and
// replaces the next ring file (skipping a slot that cannot be written). A ring file that exists
// but cannot be read is never replaced, and when it is newer than every file that could be read
// the store does not save at all this run: a fresh store must not outrank the player's real save.
//
// Main thread only (the worker keeps to its own copy of the ring).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PersistentStorage {
public:
    static constexpr std::string_view lineBreak = "%$%";
    static constexpr std::string_view tab = "!%#%!";
    static constexpr int rollingFileCount = 5; // highest ring index: six files, 0 to 5

    PersistentStorage();

    // A store with that stem loaded from the newest valid ring file; when none verifies, the
    // engine's preference store is cleared and the store stays empty.
    static std::unique_ptr<PersistentStorage> storageFromLocalFile(std::string filePath);
    // A store (without a stem) filled from a serialised text; empty when the text fails.
    static std::unique_ptr<PersistentStorage> storageFromString(std::string_view rawContent);

    void setFilePath(std::string filePath) { persistentPath = std::move(filePath); }
    // Makes this store's next save newer than every ring file already under its stem, however
    // those were stamped (a clock set back, saves bumped past each other), so that loading picks
    // it. For a store that takes over a stem written by another one.
    void outrankRingFiles();
    const std::string& filePath() const { return persistentPath; }
    void loadFromFile();
    bool loadFromDisk();

    // Queues the next ring file; false when the store cannot save (no path, or saving is held
    // back by an unreadable file). A write that fails on the worker sets the change mark again,
    // so the state is written again at the next check.
    bool save() { return saveToDisk(); }
    bool saveToDisk();
    // Waits until every save queued so far is on disk (or failed); true when the last one landed.
    bool flush();
    // The file that holds saving back, with the reason; empty while saving is allowed.
    const std::string& savingHeldBackBy() const { return heldBackBy; }
    // The plain, unscrambled dump (diagnostics only; never read back). Leaves the change mark.
    bool saveToFile(const std::string& file) const;

    std::string storeAsString() const;

    std::optional<std::string> valueForKey(std::string_view key) const;
    std::string stringForKey(std::string_view key, std::string_view defaultString) const;
    int intForKey(std::string_view key, int defaultInt) const;
    float floatForKey(std::string_view key, float defaultFloat) const;

    // False (with an error line, store unchanged) for a key or value the format cannot carry.
    bool setString(std::string_view key, std::string_view theString);
    bool setInt(std::string_view key, int theInt);
    bool setFloat(std::string_view key, float theFloat);
    // Removals mark the store changed so they reach the disk.
    void removeKey(std::string_view key);
    void deleteAll();
    std::vector<std::string> allKeys() const;
    size_t count() const { return prefMap.size(); }

    bool stateHasChanged();
    void markChanged() { changed = true; }
    // The ring index of the newest save, once the queued ones are written.
    int fileIndex();

    // True when the text holds nothing the save text cannot carry.
    static bool canStore(std::string_view text);
    // True when a record of the key and value reads back exactly as written.
    static bool recordReadsBack(std::string_view key, std::string_view value);
    // The sum of the UTF-16 code units of one text, wrapping in 32 bits.
    static int32_t checksumForString(std::string_view source);
    static std::string obfuscate(std::string_view source, std::string_view sig);
    static std::string unobfuscate(std::string_view source, std::string_view sig);
    // The scrambler key of this build, lower-cased.
    static const std::string& defaultSignature();

    // The ring's file name for an index; online adds ".online".
    static std::string ringFileName(std::string_view stem, int index, bool online);
    // The ring index of a path that is exactly one of this stem's ring names; none otherwise.
    static std::optional<int> ringIndexOf(std::string_view stem, std::string_view path);
    // The existing files among this stem's twelve ring names, newest last-write first.
    static std::vector<std::string> ringFilesNewestFirst(std::string_view stem);
    // The newest of them; an empty text when there is none.
    static std::string lastUpdatedFile(std::string_view path);
    // The newest file of the folder whose full path contains the prefix ("" when none).
    static std::string getLastUpdatedFileInDirectory(std::string_view directory, std::string_view filePrefix);
    // The same, also counting files whose path contains "online".
    static std::string getLastKnownGoodSaveInDirectory(std::string_view directory,
                                                       std::string_view filePrefix);
    // The name with the ring index before it (0 goes to 5); "" for a name without a ring index.
    static std::string previousFile(std::string_view file);

    bool loadAndVerifyV2(const std::string& file);
    // The same check on a save file's content already read.
    bool loadFromScrambledText(std::string_view fileContent);
    // A serialised text whose separators are already line feeds and tabs.
    bool loadFromRaw(std::string_view rawContent);

    // Whether network time is trusted right now (".online" names); tests replace it.
    static void setOnlineProbe(std::function<bool()> probe);

    ~PersistentStorage();
    PersistentStorage(const PersistentStorage&) = delete;
    PersistentStorage& operator=(const PersistentStorage&) = delete;

    struct Ring;

private:
    bool verifyAndMerge(std::string_view text, std::string_view failureMessage);
    bool verifyScrambled(std::string_view fileContent, const std::string& file);
    // Log lines and failures the worker left for the main thread.
    void takeWorkerReports();

    std::map<std::string, std::string, std::less<>> prefMap;
    std::string persistentPath;
    std::string version2Sig;
    bool changed = false;
    std::shared_ptr<Ring> ring;
    uint64_t lastTicket = 0;
    std::string heldBackBy;
    bool heldBackReported = false;
};

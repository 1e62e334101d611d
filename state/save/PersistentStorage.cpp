/*
 * Holds the player's key/value pairs in memory and saves them as one checksummed, scrambled text
 * into a ring of files, so that a damaged newest save leaves older ones to load. Setters change
 * prefMap and mark it changed; saveToDisk takes the text on the calling thread and queues the
 * scrambling and writing on SaveWorker. The two threads share the Ring, under its lock, and the
 * worker's failures come back through takeWorkerReports. Loading walks the ring from the newest
 * file, unscrambles it, turns the written separators into line feeds and tabs, and fills the map
 * once the checksum agrees.
 */
#include "state/save/PersistentStorage.h"

#include "engine/core/PlayerPrefs.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"
#include "state/save/SaveWorker.h"
#include "state/save/Utf16Units.h"
#include "state/time/CloudTime.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#ifndef SNORVY_SAVE_SCRAMBLER_KEY
#error "SNORVY_SAVE_SCRAMBLER_KEY must be set by the build"
#endif

namespace fs = std::filesystem;

namespace {

// A ring file's name is the stem, this marker and one slot digit, then the online suffix if the
// probe said yes when the save was queued: "save.2.3" or "save.2.3.online".
constexpr std::string_view kRingMarker = ".2.";
constexpr std::string_view kOnlineSuffix = ".online";

std::function<bool()>& onlineProbe() {
    static std::function<bool()> probe = [] { return CloudTime::IsReady(); };
    return probe;
}

// Only ASCII letters change, so the bytes of longer UTF-8 characters stay whole. Every key is
// stored and looked up through this, which makes "Coins" and "coins" the same key.
std::string lowerCased(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Works in one pass from left to right and does not search the replacement again. The searched
// text must not be empty, because start would then never move on.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (text.find(from) == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start).append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    text.swap(out);
}

// Shifts each UTF-16 unit by one byte of the signature, going round it from index 3. With the
// signature "abcde" the first key byte is "d" (100), so "A" (65) becomes 165 and the way back
// gives 65 again. Results wrap at 16 bits, so 10 minus 100 becomes 65446, and adding 100 returns
// 10. An empty signature leaves the text as it is.
std::string scramble(std::string_view source, std::string_view sig, bool forward) {
    if (sig.empty()) return std::string(source);
    // The writer gets only a bare pointer, so the buffer is made large enough for the longest
    // result first and cut to the written length afterwards.
    std::string out(utf16units::maxWrittenSize(source.size()), '\0');
    utf16units::Utf8Writer writer(out.data());
    size_t k = 3 % sig.size();
    utf16units::forEachUnit(source, [&](uint16_t unit) {
        auto key = static_cast<uint16_t>(static_cast<unsigned char>(sig[k]));
        writer.put(static_cast<uint16_t>(forward ? unit + key : unit - key));
        if (++k == sig.size()) k = 0;
    });
    out.resize(static_cast<size_t>(writer.finish() - out.data()));
    return out;
}

// Gives no value when the path is missing, is not a regular file or cannot be asked. A link that
// leads to a regular file counts as that file.
std::optional<fs::file_time_type> lastWrite(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    auto t = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return t;
}

// What reading a ring file gave: its text, or why there is none. Unreadable is not corrupt: the
// file may hold the player's newest save behind a permission or a failing disk.
struct FileRead {
    // Starting as Unreadable lets each early return below set just the reason; the kind changes
    // only once the whole file has been read.
    enum class Kind { Text, Empty, Unreadable } kind = Kind::Unreadable;
    std::string text;
    std::string reason;
};

FileRead readRingFile(const std::string& path) {
    FileRead r;
    // Non-blocking, so a FIFO put in a ring file's place cannot hang the boot.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        r.reason = std::strerror(errno);
        return r;
    }
    struct stat info {};
    // Asks the open descriptor rather than the path, so the answer is about the very file that is
    // read next.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        r.reason = "not a regular file";
        ::close(fd);
        return r;
    }
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            r.text.append(buffer, static_cast<size_t>(n));
            continue;
        }
        // A signal may interrupt a read before any data arrives; that is no failure, so the read
        // is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.reason = std::strerror(errno);
            // Half a file must not look like a damaged save, so what was read so far is dropped
            // and only the reason is kept.
            r.text.clear();
            ::close(fd);
            return r;
        }
        break;
    }
    ::close(fd);
    r.kind = r.text.empty() ? FileRead::Kind::Empty : FileRead::Kind::Text;
    return r;
}

} // namespace

// The ring as the worker writes it. The worker changes it only under the lock; the main thread
// reads it under the lock.
struct PersistentStorage::Ring {
    std::mutex lock;
    // The slot last loaded or written. The next save starts one further on, so a new ring first
    // writes slot 1.
    int index = 0;
    // The time the next save has to be newer than; stampAfterWrite sees to it.
    std::optional<fs::file_time_type> lastWriteTime;
    // Ring files that exist but could not be read: never replaced.
    std::vector<std::string> untouchable;
    // Stays set until a later write succeeds or saveToDisk queues a new one, so more than one
    // check can see it.
    bool lastWriteFailed = false;
    std::vector<std::pair<bool, std::string>> reports; // (is error, line) for the main thread

    void report(bool error, std::string line) { reports.emplace_back(error, std::move(line)); }
    // Either name of a slot blocks the whole slot, because a successful write also removes the
    // file under the other name.
    static bool isUntouchable(const std::vector<std::string>& files, const std::string& stem, int slot) {
        for (bool online : {false, true})
            if (std::find(files.begin(), files.end(), ringFileName(stem, slot, online)) != files.end())
                return true;
        return false;
    }
    // On the worker: the newest last-write time after writing that path.
    static std::optional<fs::file_time_type> stampAfterWrite(const std::string& path,
                                                             std::optional<fs::file_time_type> previous);
    // On the worker: the next slot that takes the text, skipping those that cannot be written.
    // The lock is held only to read and publish the ring's state, never across the disk work, so
    // the main thread's checks never wait on an fsync.
    bool write(const std::string& stem, std::string_view scrambled, bool online);
};

// The ring is shared because each queued write holds its own reference to it, whatever happens to
// the store.
PersistentStorage::PersistentStorage() : version2Sig(defaultSignature()), ring(std::make_shared<Ring>()) {}

PersistentStorage::~PersistentStorage() {
    // Whatever was queued is written before the store goes, and its reports are heard.
    flush();
}

const std::string& PersistentStorage::defaultSignature() {
    static const std::string sig = lowerCased(SNORVY_SAVE_SCRAMBLER_KEY);
    return sig;
}

void PersistentStorage::setOnlineProbe(std::function<bool()> probe) {
    // An empty function brings the default back, so the probe is never left unset.
    onlineProbe() = probe ? std::move(probe) : [] { return CloudTime::IsReady(); };
}

std::unique_ptr<PersistentStorage> PersistentStorage::storageFromLocalFile(std::string filePath) {
    auto store = std::make_unique<PersistentStorage>();
    store->setFilePath(std::move(filePath));
    store->loadFromFile();
    return store;
}

// Takes an unscrambled save, with its separators either as storeAsString writes them or already as
// line feeds and tabs. If the checksum fails, the store returned is empty.
std::unique_ptr<PersistentStorage> PersistentStorage::storageFromString(std::string_view rawContent) {
    auto store = std::make_unique<PersistentStorage>();
    std::string text(rawContent);
    replaceAll(text, lineBreak, "\n");
    replaceAll(text, tab, "\t");
    store->loadFromRaw(text);
    return store;
}

void PersistentStorage::loadFromFile() {
    // loadFromDisk also returns true when an unreadable file holds saving back. The preferences
    // are therefore wiped only when the ring has neither a usable save nor a file that might still
    // be one.
    if (!loadFromDisk()) engine::PlayerPrefs::deleteAll();
}

// ---- the store ----

bool PersistentStorage::canStore(std::string_view text) {
    return text.find_first_of("\t\n") == std::string_view::npos &&
           text.find(lineBreak) == std::string_view::npos && text.find(tab) == std::string_view::npos;
}

bool PersistentStorage::recordReadsBack(std::string_view key, std::string_view value) {
    if (!canStore(key) || !canStore(value)) return false;
    // The record as the file holds it, between the record break before it and the one after it:
    // the reader finds each separator at its first occurrence, so an end like "%$" before "%$%"
    // would split the record one character early. The scrambler must give every unit back too.
    std::string record;
    record.reserve(key.size() + value.size() + 2 * lineBreak.size() + tab.size());
    record.append(lineBreak).append(key).append(tab).append(value).append(lineBreak);
    const std::string& sig = defaultSignature();
    std::string text = unobfuscate(obfuscate(record, sig), sig);
    // Tested before the separators are replaced, so a unit the scrambler cannot give back is
    // caught on its own.
    if (text != record) return false;
    replaceAll(text, lineBreak, "\n");
    replaceAll(text, tab, "\t");
    // The 3 stands for the line feed in front, the tab and the line feed behind: "a" and "b" must
    // come back as five characters. The length is compared first, which keeps the indexing after
    // it within the text.
    return text.size() == key.size() + value.size() + 3 && text.front() == '\n' &&
           text.compare(1, key.size(), key) == 0 && text[1 + key.size()] == '\t' &&
           text.compare(2 + key.size(), value.size(), value) == 0 && text.back() == '\n';
}

std::optional<std::string> PersistentStorage::valueForKey(std::string_view key) const {
    auto it = prefMap.find(lowerCased(key));
    if (it == prefMap.end()) return std::nullopt;
    return it->second;
}

std::string PersistentStorage::stringForKey(std::string_view key, std::string_view defaultString) const {
    auto it = prefMap.find(lowerCased(key));
    return it == prefMap.end() ? std::string(defaultString) : it->second;
}

int PersistentStorage::intForKey(std::string_view key, int defaultInt) const {
    auto it = prefMap.find(lowerCased(key));
    // The default is for an absent key only; a value that is present but does not read as a number
    // gives 0. floatForKey does the same.
    return it == prefMap.end() ? defaultInt : MathfExtensions::parseInt(it->second, 0);
}

float PersistentStorage::floatForKey(std::string_view key, float defaultFloat) const {
    auto it = prefMap.find(lowerCased(key));
    return it == prefMap.end() ? defaultFloat : MathfExtensions::parseFloat(it->second, 0);
}

bool PersistentStorage::setString(std::string_view key, std::string_view theString) {
    std::string storedKey = lowerCased(key);
    // Checked before the map is touched, so a refused call leaves the old value and the changed
    // mark as they were.
    if (!recordReadsBack(storedKey, theString)) {
        TDebug::LogError("[PersistentStorage] Refused to store the key '" + std::string(key) +
                         "': a player key or value must not hold a tab, a line feed, \"%$%\" or \"!%#%!\", "
                         "nor end in part of one, and must be valid UTF-8");
        return false;
    }
    prefMap.insert_or_assign(std::move(storedKey), std::string(theString));
    changed = true;
    return true;
}

bool PersistentStorage::setInt(std::string_view key, int theInt) {
    return setString(key, std::to_string(theInt));
}

bool PersistentStorage::setFloat(std::string_view key, float theFloat) {
    return setString(key, MathfExtensions::formatFloat(theFloat));
}

void PersistentStorage::removeKey(std::string_view key) {
    // Removing a key that is not there does not mark the store as changed, so it causes no save.
    if (prefMap.erase(lowerCased(key)) > 0) changed = true;
}

void PersistentStorage::deleteAll() {
    if (prefMap.empty()) return;
    prefMap.clear();
    changed = true;
}

std::vector<std::string> PersistentStorage::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(prefMap.size());
    for (const auto& [key, value] : prefMap)
        keys.push_back(key);
    return keys;
}

// ---- the save text ----

int32_t PersistentStorage::checksumForString(std::string_view source) {
    // Adds up the UTF-16 units: "ab" gives 97 + 98 = 195. The leading ASCII bytes equal their
    // units and are added directly; the rest, from the first other byte on, is decoded. The sum is
    // unsigned so that an overflow wraps instead of being undefined.
    uint32_t sum = 0;
    size_t ascii = 0;
    while (ascii < source.size() && static_cast<unsigned char>(source[ascii]) < 0x80)
        sum += static_cast<unsigned char>(source[ascii++]);
    utf16units::forEachUnit(source.substr(ascii), [&](uint16_t unit) { sum += unit; });
    return static_cast<int32_t>(sum);
}

std::string PersistentStorage::obfuscate(std::string_view source, std::string_view sig) {
    return scramble(source, sig, true);
}

std::string PersistentStorage::unobfuscate(std::string_view source, std::string_view sig) {
    return scramble(source, sig, false);
}

// Writes the checksum, a record break, then key, tab text, value and record break for each pair.
// One pair "a" and "b" starts with 195, since the separators are not counted. An empty store still
// gives "0" and a break, which loads again as a valid empty store.
std::string PersistentStorage::storeAsString() const {
    uint32_t sum = 0;
    size_t size = 16;
    for (const auto& [key, value] : prefMap) {
        // The casts keep the addition unsigned, as a signed overflow would be undefined; the total
        // turns signed only when it is written or compared.
        sum +=
            static_cast<uint32_t>(checksumForString(key)) + static_cast<uint32_t>(checksumForString(value));
        size += key.size() + value.size() + lineBreak.size() + tab.size();
    }
    std::string text;
    text.reserve(size);
    text += std::to_string(static_cast<int32_t>(sum));
    text += lineBreak;
    for (const auto& [key, value] : prefMap) {
        text += key;
        text += tab;
        text += value;
        text += lineBreak;
    }
    return text;
}

bool PersistentStorage::verifyAndMerge(std::string_view text, std::string_view failureMessage) {
    // Expects real line feeds and tabs, so callers replace the written separators first. On
    // failure the whole map is cleared, including anything it held before the call.
    size_t lineEnd = text.find('\n');
    // Every text the store writes starts with its checksum and ends with a record break. Without
    // these two checks a garbled file whose first piece reads as nothing would pass as an empty
    // store (checksum 0), and a file cut at a record break could pass with records missing.
    std::optional<int> expected = MathfExtensions::tryParseInt(text.substr(0, lineEnd));
    if (!expected || text.empty() || text.back() != '\n') {
        TDebug::LogError(failureMessage);
        prefMap.clear();
        return false;
    }
    // The pairs wait here as views into text, and the map stays untouched until the sum of all of
    // them is known to match.
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    uint32_t sum = 0;
    while (lineEnd != std::string_view::npos) {
        size_t start = lineEnd + 1;
        lineEnd = text.find('\n', start);
        std::string_view line =
            text.substr(start, lineEnd == std::string_view::npos ? lineEnd : lineEnd - start);
        size_t firstTab = line.find('\t');
        // The empty piece after the last line feed ends up here, as does any other line without a
        // tab. Skipped lines add nothing to the sum.
        if (firstTab == std::string_view::npos) continue;
        std::string_view key = line.substr(0, firstTab);
        std::string_view value = line.substr(firstTab + 1);
        // Anything after a second tab is left out of both the value and the sum.
        value = value.substr(0, value.find('\t'));
        entries.emplace_back(key, value);
        sum +=
            static_cast<uint32_t>(checksumForString(key)) + static_cast<uint32_t>(checksumForString(value));
    }
    // "195", then a line with "a", a tab and "b", passes because 97 + 98 = 195. Both of two
    // records with the same key count, as this runs before duplicates are dropped.
    if (static_cast<int32_t>(sum) != *expected) {
        TDebug::LogError(failureMessage);
        prefMap.clear();
        return false;
    }
    if (prefMap.empty()) {
        // The usual case, a fresh store: fill it in key order in one pass. A later duplicate of a
        // key wins, as it would by overwriting.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < entries.size(); ++i) {
            // The stable sort keeps equal keys in file order, so skipping each one that has an
            // equal neighbour after it leaves the last: "a" with 1, then "a" with 2, loads as 2.
            if (i + 1 < entries.size() && entries[i + 1].first == entries[i].first) continue;
            prefMap.emplace_hint(prefMap.end(), std::string(entries[i].first),
                                 std::string(entries[i].second));
        }
    } else {
        // Keys the text does not mention keep their present values.
        for (const auto& [key, value] : entries)
            prefMap.insert_or_assign(std::string(key), std::string(value));
    }
    return true;
}

bool PersistentStorage::loadFromRaw(std::string_view rawContent) {
    return verifyAndMerge(
        rawContent, "[PersistentStorage] loadFromRaw - Checksum comparison failed so am clearing content");
}

bool PersistentStorage::loadAndVerifyV2(const std::string& file) {
    // A file that is unreadable or empty leaves the map alone; only a text that fails its checks
    // clears it.
    FileRead read = readRingFile(file);
    if (read.kind == FileRead::Kind::Unreadable) {
        TDebug::LogError("[PersistentStorage] Could not read " + file + ": " + read.reason);
        return false;
    }
    if (read.kind == FileRead::Kind::Empty) {
        TDebug::LogError("[PersistentStorage] " + file + " is empty; it holds no save");
        return false;
    }
    return verifyScrambled(read.text, file);
}

bool PersistentStorage::loadFromScrambledText(std::string_view fileContent) {
    if (fileContent.empty()) return false;
    return verifyScrambled(fileContent, "");
}

bool PersistentStorage::verifyScrambled(std::string_view fileContent, const std::string& file) {
    // The separators were scrambled along with the rest, so they can be found only after this
    // step. The signature must be the one the file was written with.
    std::string text = unobfuscate(fileContent, version2Sig);
    replaceAll(text, lineBreak, "\n");
    replaceAll(text, tab, "\t");
    std::string failure =
        "[PersistentStorage] loadAndVerifyV2 - Checksum comparison failed so am clearing content";
    if (!file.empty()) failure += " (" + file + ")";
    return verifyAndMerge(text, failure);
}

// ---- the ring of files ----

std::string PersistentStorage::ringFileName(std::string_view stem, int index, bool online) {
    std::string name(stem);
    name += kRingMarker;
    // Adds a single character, so a slot number has to stay within 0 to 9.
    name += static_cast<char>('0' + index);
    if (online) name += kOnlineSuffix;
    return name;
}

std::optional<int> PersistentStorage::ringIndexOf(std::string_view stem, std::string_view path) {
    // The reverse of ringFileName. With the stem "save", "save.2.3.online" gives 3 and
    // "save.2.3.tmp" gives none. The length test guarantees that the digit read below exists.
    if (path.size() < stem.size() + kRingMarker.size() + 1 || path.substr(0, stem.size()) != stem)
        return std::nullopt;
    std::string_view rest = path.substr(stem.size());
    if (rest.substr(0, kRingMarker.size()) != kRingMarker) return std::nullopt;
    char digit = rest[kRingMarker.size()];
    if (digit < '0' || digit > '0' + rollingFileCount) return std::nullopt;
    std::string_view tail = rest.substr(kRingMarker.size() + 1);
    if (!tail.empty() && tail != kOnlineSuffix) return std::nullopt;
    return digit - '0';
}

std::vector<std::string> PersistentStorage::ringFilesNewestFirst(std::string_view stem) {
    struct Found {
        std::string path;
        fs::file_time_type time;
    };
    std::vector<Found> found;
    // Writes still on the worker belong to the ring as much as the files already there.
    SaveWorker::shared().waitIdle();
    for (int index = 0; index <= rollingFileCount; ++index)
        for (bool online : {false, true}) {
            std::string path = ringFileName(stem, index, online);
            if (auto t = lastWrite(path)) {
                found.push_back({std::move(path), *t});
                continue;
            }
            std::error_code ec;
            // Looks at the path itself without following a link, so a link that leads nowhere is
            // still noticed. A slot where nothing exists is normal and passes without a warning.
            fs::file_status status = fs::symlink_status(path, ec);
            if (ec || status.type() == fs::file_type::not_found) continue;
            std::string why = status.type() == fs::file_type::directory ? "a folder"
                              : status.type() == fs::file_type::fifo    ? "a FIFO"
                              : status.type() == fs::file_type::symlink ? "a link that leads to no file"
                                                                        : "not a regular file";
            (void)fs::status(path, ec);
            if (ec && status.type() == fs::file_type::symlink) why += " (" + ec.message() + ")";
            TDebug::LogWarning("[PersistentStorage] Skipping " + path + ": " + why + ", not a save file");
        }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        // Files with the same time are ordered by path, so the result does not depend on the order
        // in which they were found.
        if (a.time != b.time) return a.time > b.time;
        return a.path > b.path;
    });
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (auto& f : found)
        paths.push_back(std::move(f.path));
    return paths;
}

std::string PersistentStorage::lastUpdatedFile(std::string_view path) {
    auto files = ringFilesNewestFirst(path);
    return files.empty() ? std::string() : files.front();
}

namespace {
std::string newestInDirectory(std::string_view directory,
                              const std::function<bool(const std::string&)>& matches) {
    // Looks at the directory's own entries, not at those of its subfolders. A directory that
    // cannot be opened gives an empty string, and of two files with the same time the one met
    // first stays.
    std::error_code ec;
    std::string best;
    std::optional<fs::file_time_type> bestTime;
    for (fs::directory_iterator it(fs::path(directory), ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, which ends the loop: an entry that cannot be examined is passed over
        // and the search goes on.
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        std::string path = it->path().string();
        if (!matches(path)) continue;
        auto t = it->last_write_time(fileError);
        if (fileError) continue;
        if (!bestTime || t > *bestTime) {
            best = path;
            bestTime = t;
        }
    }
    return best;
}
} // namespace

std::string PersistentStorage::getLastUpdatedFileInDirectory(std::string_view directory,
                                                             std::string_view filePrefix) {
    return newestInDirectory(
        directory, [&](const std::string& path) { return path.find(filePrefix) != std::string::npos; });
}

std::string PersistentStorage::getLastKnownGoodSaveInDirectory(std::string_view directory,
                                                               std::string_view filePrefix) {
    return newestInDirectory(directory, [&](const std::string& path) {
        // Any path holding "online" is accepted as well, whether or not filePrefix occurs in it.
        return path.find(filePrefix) != std::string::npos || path.find("online") != std::string::npos;
    });
}

std::string PersistentStorage::previousFile(std::string_view file) {
    // Steps one slot back and leaves the rest of the name alone: "save.2.3.online" gives
    // "save.2.2.online", and slot 0 goes round to the highest slot. A name without the marker or
    // without a digit after it gives an empty string. The resulting file need not exist.
    size_t at = file.find(kRingMarker);
    if (at == std::string_view::npos || at + kRingMarker.size() >= file.size()) return {};
    size_t digitAt = at + kRingMarker.size();
    char digit = file[digitAt];
    if (digit < '0' || digit > '9') return {};
    std::string previous(file);
    previous[digitAt] =
        digit == '0' ? static_cast<char>('0' + rollingFileCount) : static_cast<char>(digit - 1);
    return previous;
}

bool PersistentStorage::loadFromDisk() {
    // This waits for the worker, so it has to come before the lock below. A queued write takes the
    // same lock, and waiting for it while holding the lock would never end.
    std::vector<std::string> files = ringFilesNewestFirst(persistentPath);
    if (files.empty()) return false;
    // Set as soon as any ring file exists, so the store counts as changed after loading even
    // though no setter ran.
    changed = true;
    std::lock_guard guard(ring->lock);
    // Taken from the newest file even if that one turns out to be damaged, so the next save is
    // stamped later than every file found here.
    ring->lastWriteTime = lastWrite(files.front());
    ring->untouchable.clear();
    bool loaded = false;
    for (size_t i = 0; i < files.size(); ++i) {
        if (i > 0 && !loaded) TDebug::LogBlue("BAD FILE, CHECKING THE NEXT ONE");
        FileRead read = readRingFile(files[i]);
        if (read.kind == FileRead::Kind::Unreadable) {
            // Not corrupt: kept, never replaced; newer than anything loaded, it holds saving back.
            ring->untouchable.push_back(files[i]);
            // Only files newer than the loaded save hold saving back, and the first one found, the
            // newest, is the one named in the message.
            if (!loaded && heldBackBy.empty()) heldBackBy = files[i] + ": " + read.reason;
            TDebug::LogError("[PersistentStorage] Could not read " + files[i] + ": " + read.reason +
                             (loaded
                                  ? "; it is older than the save loaded and is kept as it is"
                                  : "; it is kept as it is and the game will not save until it can be read"));
            continue;
        }
        // The remaining files are still opened after a successful load, just to find the
        // unreadable ones that writing has to avoid.
        if (loaded) continue;
        if (read.kind == FileRead::Kind::Empty) {
            TDebug::LogError("[PersistentStorage] " + files[i] + " is empty; it holds no save");
            continue;
        }
        if (verifyScrambled(read.text, files[i])) {
            // The ring goes on after the file that was loaded, over the damaged newer ones first.
            ring->index = ringIndexOf(persistentPath, files[i]).value_or(0);
            loaded = true;
        }
    }
    // True can also mean that nothing was loaded but an unreadable file is waiting; the caller
    // then must not treat the player as new.
    return loaded || !heldBackBy.empty();
}

void PersistentStorage::outrankRingFiles() {
    // Raises the stored time to that of the newest ring file, so the next save ranks above files
    // this store did not load or write. As in loadFromDisk, the wait for the worker comes before
    // the lock.
    std::vector<std::string> files = ringFilesNewestFirst(persistentPath);
    if (files.empty()) return;
    std::optional<fs::file_time_type> newest = lastWrite(files.front());
    std::lock_guard guard(ring->lock);
    if (newest && (!ring->lastWriteTime || *newest > *ring->lastWriteTime)) ring->lastWriteTime = newest;
}

std::optional<fs::file_time_type>
PersistentStorage::Ring::stampAfterWrite(const std::string& path,
                                         std::optional<fs::file_time_type> previous) {
    // Loading picks the newest file by last-write time. The file system's clock is coarse and the
    // device clock can be set back, so each save is made strictly newer than the one before.
    std::error_code ec;
    auto t = fs::last_write_time(path, ec);
    // If the time cannot be read or set, the earlier one stays as the mark to beat.
    if (ec) return previous;
    if (previous && t <= *previous) {
        // With a previous save at 12:00:05 and a clock set back to 12:00:01, the file is given
        // 12:00:05 plus one microsecond.
        fs::last_write_time(path, *previous + std::chrono::microseconds(1), ec);
        // Read back because the file system may store the time less finely than it was given.
        t = fs::last_write_time(path, ec);
        if (ec) return previous;
    }
    return t;
}

bool PersistentStorage::Ring::write(const std::string& stem, std::string_view scrambled, bool online) {
    // Only the worker changes these once the ring is loaded, so the copy stays current.
    int from = 0;
    std::vector<std::string> skipped;
    std::optional<fs::file_time_type> stamp;
    {
        std::lock_guard guard(lock);
        from = index;
        skipped = untouchable;
        stamp = lastWriteTime;
    }
    std::vector<std::pair<bool, std::string>> lines;
    for (int attempt = 0; attempt <= rollingFileCount; ++attempt) {
        // Tries every slot once, beginning after the current one. With six slots and index 4 the
        // order is 5, 0, 1, 2, 3, 4, so the slot of the latest save comes last.
        int slot = (from + 1 + attempt) % (rollingFileCount + 1);
        if (isUntouchable(skipped, stem, slot)) continue;
        std::string path = ringFileName(stem, slot, online);
        std::string failure;
        if (!SystemHelper::replaceFileQuietly(path, scrambled, failure)) {
            // A folder or anything else that cannot be replaced: that slot is passed over.
            lines.emplace_back(false, "[PersistentStorage] Could not write " + failure +
                                          "; saving into the next ring file");
            continue;
        }
        stamp = stampAfterWrite(path, stamp);
        // The same slot under the other suffix now holds the oldest save of all: drop it, so the
        // ring keeps exactly the six newest saves.
        std::error_code ec;
        // Done only after the new file is in place, so a failed write costs no older save.
        fs::remove(ringFileName(stem, slot, !online), ec);
        std::lock_guard guard(lock);
        // Published only on success; after a complete failure index stays, and the next save
        // begins at the same slot again.
        index = slot;
        lastWriteTime = stamp;
        lastWriteFailed = false;
        for (auto& line : lines)
            reports.push_back(std::move(line));
        return true;
    }
    std::lock_guard guard(lock);
    for (auto& line : lines)
        reports.push_back(std::move(line));
    lastWriteFailed = true;
    report(true, "[PersistentStorage] saveToDisk - no ring file of " + stem + " could be written");
    return false;
}

void PersistentStorage::takeWorkerReports() {
    std::vector<std::pair<bool, std::string>> lines;
    bool failed = false;
    {
        std::lock_guard guard(ring->lock);
        // Swapped out under the lock and logged after it is released, so the worker does not wait
        // on logging.
        lines.swap(ring->reports);
        failed = ring->lastWriteFailed;
    }
    for (const auto& [error, line] : lines)
        error ? TDebug::LogError(line) : TDebug::LogWarning(line);
    // saveToDisk cleared the mark when it queued the text. Setting it again makes stateHasChanged
    // ask for another save.
    if (failed) changed = true;
}

bool PersistentStorage::stateHasChanged() {
    // More than a plain read: it logs what the worker reported and picks up a failed write before
    // answering.
    takeWorkerReports();
    return changed;
}

int PersistentStorage::fileIndex() {
    // A queued write may still move the index, so it is finished first.
    flush();
    std::lock_guard guard(ring->lock);
    return ring->index;
}

bool PersistentStorage::flush() {
    if (lastTicket != 0) SaveWorker::shared().waitFor(lastTicket);
    takeWorkerReports();
    std::lock_guard guard(ring->lock);
    // False also when this store has never queued a save. True means the latest queued save was
    // written.
    return lastTicket != 0 && !ring->lastWriteFailed;
}

bool PersistentStorage::saveToDisk() {
    if (persistentPath.empty()) {
        TDebug::LogError("[PersistentStorage] saveToDisk - the store has no file path");
        return false;
    }
    // Comes before the failure flag is reset below, so the result of the previous write is not
    // lost.
    takeWorkerReports();
    if (!heldBackBy.empty()) {
        if (!heldBackReported)
            TDebug::LogError("[PersistentStorage] Not saving: " + heldBackBy +
                             ". The game plays on without saving so that the file is not outranked; it "
                             "loads once it can be read.");
        // Later calls fail silently, so a game that saves often does not fill the log with the
        // same line.
        heldBackReported = true;
        return false;
    }
    bool online = false;
    // Asked on the calling thread; the worker gets only the answer, which picks the file name.
    if (const auto& probe = onlineProbe()) online = probe();
    // The text is taken here, consistent with this frame; scrambling and the disk work go to the
    // worker.
    auto text = std::make_shared<std::string>(storeAsString());
    // Cleared once the text is taken: a setter called while the worker is busy marks the store
    // again, and its change goes into the next save.
    changed = false;
    {
        std::lock_guard guard(ring->lock);
        // Reset before the job is queued; afterwards it could wipe out a failure that the new job
        // has already noted.
        ring->lastWriteFailed = false;
    }
    // The job holds copies of the path and signature and shares the ring and the text, so it never
    // touches the store itself. The text sits behind a shared pointer, so copying the job does not
    // copy the save.
    lastTicket = SaveWorker::shared().post([ring = ring, stem = persistentPath, sig = version2Sig,
                                            text = std::move(text),
                                            online] { ring->write(stem, obfuscate(*text, sig), online); });
    // True means the save is queued, not that it is on disk; flush waits and tells how the write
    // went.
    return true;
}

bool PersistentStorage::saveToFile(const std::string& file) const {
    // Writes the map as plain text with real line feeds and tabs, the form loadFromRaw reads. It
    // runs on the calling thread, outside the ring, and leaves the changed mark alone.
    uint32_t sum = 0;
    std::string text;
    for (const auto& [key, value] : prefMap)
        sum +=
            static_cast<uint32_t>(checksumForString(key)) + static_cast<uint32_t>(checksumForString(value));
    text += std::to_string(static_cast<int32_t>(sum));
    text += '\n';
    for (const auto& [key, value] : prefMap) {
        text += key;
        text += '\t';
        text += value;
        text += '\n';
    }
    return SystemHelper::saveStringToFile(text, file);
}

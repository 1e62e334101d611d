#include "state/save/PersistentStorage.h"

#include "engine/core/PlayerPrefs.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"
#include "state/save/Utf16Units.h"
#include "state/time/CloudTime.h"

#include <algorithm>
#include <array>
#include <system_error>

#ifndef SNORVY_SAVE_SCRAMBLER_KEY
#error "SNORVY_SAVE_SCRAMBLER_KEY must be set by the build"
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRingMarker = ".2.";
constexpr std::string_view kOnlineSuffix = ".online";

std::function<bool()>& onlineProbe() {
    static std::function<bool()> probe = [] { return CloudTime::IsReady(); };
    return probe;
}

std::string lowerCased(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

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

std::string scramble(std::string_view source, std::string_view sig, bool forward) {
    if (sig.empty()) return std::string(source);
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

std::optional<fs::file_time_type> lastWrite(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    auto t = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return t;
}

} // namespace

PersistentStorage::PersistentStorage() : version2Sig(defaultSignature()) {}

const std::string& PersistentStorage::defaultSignature() {
    static const std::string sig = lowerCased(SNORVY_SAVE_SCRAMBLER_KEY);
    return sig;
}

void PersistentStorage::setOnlineProbe(std::function<bool()> probe) {
    onlineProbe() = probe ? std::move(probe) : [] { return CloudTime::IsReady(); };
}

std::unique_ptr<PersistentStorage> PersistentStorage::storageFromLocalFile(std::string filePath) {
    auto store = std::make_unique<PersistentStorage>();
    store->setFilePath(std::move(filePath));
    store->loadFromFile();
    return store;
}

std::unique_ptr<PersistentStorage> PersistentStorage::storageFromString(std::string_view rawContent) {
    auto store = std::make_unique<PersistentStorage>();
    std::string text(rawContent);
    replaceAll(text, lineBreak, "\n");
    replaceAll(text, tab, "\t");
    store->loadFromRaw(text);
    return store;
}

void PersistentStorage::loadFromFile() {
    if (!loadFromDisk()) engine::PlayerPrefs::deleteAll();
}

// ---- the store ----

bool PersistentStorage::canStore(std::string_view text) {
    return text.find_first_of("\t\n") == std::string_view::npos &&
           text.find(lineBreak) == std::string_view::npos && text.find(tab) == std::string_view::npos;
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
    return it == prefMap.end() ? defaultInt : MathfExtensions::parseInt(it->second, 0);
}

float PersistentStorage::floatForKey(std::string_view key, float defaultFloat) const {
    auto it = prefMap.find(lowerCased(key));
    return it == prefMap.end() ? defaultFloat : MathfExtensions::parseFloat(it->second, 0);
}

bool PersistentStorage::setString(std::string_view key, std::string_view theString) {
    if (!canStore(key) || !canStore(theString)) {
        TDebug::LogError("[PersistentStorage] Refused to store the key '" + std::string(key) +
                         "': a player key or value must not hold a tab, a line feed, \"%$%\" or \"!%#%!\"");
        return false;
    }
    prefMap.insert_or_assign(lowerCased(key), std::string(theString));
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

std::string PersistentStorage::storeAsString() const {
    uint32_t sum = 0;
    size_t size = 16;
    for (const auto& [key, value] : prefMap) {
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
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    uint32_t sum = 0;
    while (lineEnd != std::string_view::npos) {
        size_t start = lineEnd + 1;
        lineEnd = text.find('\n', start);
        std::string_view line =
            text.substr(start, lineEnd == std::string_view::npos ? lineEnd : lineEnd - start);
        size_t firstTab = line.find('\t');
        if (firstTab == std::string_view::npos) continue;
        std::string_view key = line.substr(0, firstTab);
        std::string_view value = line.substr(firstTab + 1);
        value = value.substr(0, value.find('\t'));
        entries.emplace_back(key, value);
        sum +=
            static_cast<uint32_t>(checksumForString(key)) + static_cast<uint32_t>(checksumForString(value));
    }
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
            if (i + 1 < entries.size() && entries[i + 1].first == entries[i].first) continue;
            prefMap.emplace_hint(prefMap.end(), std::string(entries[i].first),
                                 std::string(entries[i].second));
        }
    } else {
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
    std::optional<std::string> raw;
    try {
        raw = SystemHelper::stringWithContentsOfFile(file);
    } catch (const std::exception& e) {
        TDebug::LogError("[PersistentStorage] Could not read " + file + ": " + e.what());
        return false;
    }
    if (!raw || raw->empty()) return false;
    return loadFromScrambledText(*raw);
}

bool PersistentStorage::loadFromScrambledText(std::string_view fileContent) {
    if (fileContent.empty()) return false;
    std::string text = unobfuscate(fileContent, version2Sig);
    replaceAll(text, lineBreak, "\n");
    replaceAll(text, tab, "\t");
    return verifyAndMerge(
        text, "[PersistentStorage] loadAndVerifyV2 - Checksum comparison failed so am clearing content");
}

// ---- the ring of files ----

std::string PersistentStorage::ringFileName(std::string_view stem, int index, bool online) {
    std::string name(stem);
    name += kRingMarker;
    name += static_cast<char>('0' + index);
    if (online) name += kOnlineSuffix;
    return name;
}

std::optional<int> PersistentStorage::ringIndexOf(std::string_view stem, std::string_view path) {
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
    for (int index = 0; index <= rollingFileCount; ++index)
        for (bool online : {false, true}) {
            std::string path = ringFileName(stem, index, online);
            if (auto t = lastWrite(path)) found.push_back({std::move(path), *t});
        }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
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
    std::error_code ec;
    std::string best;
    std::optional<fs::file_time_type> bestTime;
    for (fs::directory_iterator it(fs::path(directory), ec), end; !ec && it != end; it.increment(ec)) {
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
        return path.find(filePrefix) != std::string::npos || path.find("online") != std::string::npos;
    });
}

std::string PersistentStorage::previousFile(std::string_view file) {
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
    std::vector<std::string> files = ringFilesNewestFirst(persistentPath);
    if (files.empty()) return false;
    changed = true;
    lastWriteTime = lastWrite(files.front());
    for (size_t i = 0; i < files.size(); ++i) {
        if (i > 0) TDebug::LogBlue("BAD FILE, CHECKING THE NEXT ONE");
        if (loadAndVerifyV2(files[i])) {
            // The ring goes on after the file that was loaded, over the damaged newer ones first.
            ringIndex = ringIndexOf(persistentPath, files[i]).value_or(0);
            return true;
        }
    }
    return false;
}

void PersistentStorage::stampAfterWrite(const std::string& path) {
    // Loading picks the newest file by last-write time. The file system's clock is coarse and the
    // device clock can be set back, so each save is made strictly newer than the one before.
    std::error_code ec;
    auto t = fs::last_write_time(path, ec);
    if (ec) return;
    if (lastWriteTime && t <= *lastWriteTime) {
        fs::last_write_time(path, *lastWriteTime + std::chrono::microseconds(1), ec);
        t = fs::last_write_time(path, ec);
        if (ec) return;
    }
    lastWriteTime = t;
}

bool PersistentStorage::saveToDisk() {
    if (persistentPath.empty()) {
        TDebug::LogError("[PersistentStorage] saveToDisk - the store has no file path");
        return false;
    }
    int next = ringIndex + 1 > rollingFileCount ? 0 : ringIndex + 1;
    bool online = false;
    if (const auto& probe = onlineProbe()) online = probe();
    std::string path = ringFileName(persistentPath, next, online);
    if (!SystemHelper::saveStringToFile(obfuscate(storeAsString(), version2Sig), path)) return false;
    ringIndex = next;
    stampAfterWrite(path);
    // The same slot under the other suffix now holds the oldest save of all: drop it, so the ring
    // keeps exactly the six newest saves.
    SystemHelper::removeFileAtPath(ringFileName(persistentPath, next, !online));
    changed = false;
    return true;
}

bool PersistentStorage::saveToFile(const std::string& file) const {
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

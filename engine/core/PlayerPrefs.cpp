#include "engine/core/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

template <class T> const T* find(const MemoryPrefsStore::Map& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void put(MemoryPrefsStore::Map& values, std::string_view key, MemoryPrefsStore::Value value) {
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

// JSON has no NaN or infinity, so those are written as text.
Json floatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // The shortest text that reads back as the same float keeps the file readable (0.1, not
    // 0.100000001490116).
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

bool floatFromJson(const Json& v, float& out) {
    if (v.is_number()) {
        double d = v.get<double>();
        if (std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s == "NaN")
            out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "Infinity")
            out = std::numeric_limits<float>::infinity();
        else if (s == "-Infinity")
            out = -std::numeric_limits<float>::infinity();
        else
            return false;
        return true;
    }
    return false;
}

bool entryFromJson(const Json& entry, MemoryPrefsStore::Value& out) {
    if (!entry.is_object()) return false;
    auto t = entry.find("t");
    auto v = entry.find("v");
    if (t == entry.end() || v == entry.end() || !t->is_string()) return false;
    const std::string& type = t->get_ref<const std::string&>();
    if (type == "i") {
        if (!v->is_number_integer()) return false;
        if (v->is_number_unsigned()) {
            auto u = v->get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(u);
            return true;
        }
        auto i = v->get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(i);
        return true;
    }
    if (type == "f") {
        float f = 0.0f;
        if (!floatFromJson(*v, f)) return false;
        out = f;
        return true;
    }
    if (type == "s") {
        if (!v->is_string()) return false;
        out = v->get<std::string>();
        return true;
    }
    return false;
}

Json entryToJson(const MemoryPrefsStore::Value& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                return {{"t", "i"}, {"v", v}};
            else if constexpr (std::is_same_v<T, float>)
                return {{"t", "f"}, {"v", floatToJson(v)}};
            else
                return {{"t", "s"}, {"v", v}};
        },
        value);
}

// Keeps a copy of a file the store could not read, so the next save does not erase what was in it.
void keepAside(const std::string& path) {
    std::error_code ec;
    fs::copy_file(path, path + ".corrupt", fs::copy_options::overwrite_existing, ec);
    if (ec) Log::warning("[PlayerPrefs] could not keep a copy of '" + path + "': " + ec.message());
}

bool writeFileDurably(const std::string& path, const std::string& text, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category()).message();
        return false;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        error = std::error_code(errno, std::generic_category()).message();
        ::close(fd);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = ok && std::fflush(file) == 0;
    ok = ok && ::fsync(::fileno(file)) == 0;
    if (!ok) error = std::error_code(errno, std::generic_category()).message();
    if (std::fclose(file) != 0 && ok) {
        error = std::error_code(errno, std::generic_category()).message();
        ok = false;
    }
    return ok;
}

// After a rename the new directory entry reaches the disk only when the folder itself is synced.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

int MemoryPrefsStore::getInt(std::string_view key, int defaultValue) const {
    const int* v = find<int>(values_, key);
    return v ? *v : defaultValue;
}

float MemoryPrefsStore::getFloat(std::string_view key, float defaultValue) const {
    const float* v = find<float>(values_, key);
    return v ? *v : defaultValue;
}

std::string MemoryPrefsStore::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = find<std::string>(values_, key);
    return v ? *v : std::string(defaultValue);
}

void MemoryPrefsStore::setInt(std::string_view key, int value) {
    put(values_, key, value);
}
void MemoryPrefsStore::setFloat(std::string_view key, float value) {
    put(values_, key, value);
}
void MemoryPrefsStore::setString(std::string_view key, std::string_view value) {
    put(values_, key, std::string(value));
}

bool MemoryPrefsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryPrefsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefsStore::deleteAll() {
    values_.clear();
}

JsonFilePrefsStore::JsonFilePrefsStore(std::string path) : path_(std::move(path)) {
    load();
}

void JsonFilePrefsStore::load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;

    std::ifstream in(path_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (!in.good() && !in.eof()) {
        Log::warning("[PlayerPrefs] could not read '" + path_ + "'; starting with no preferences");
        return;
    }

    Json root = Json::parse(buffer.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::warning("[PlayerPrefs] '" + path_ + "' is not a preferences file; starting with no preferences" +
                     " (the old file is kept as '" + path_ + ".corrupt')");
        keepAside(path_);
        return;
    }

    bool skipped = false;
    for (auto it = root.begin(); it != root.end(); ++it) {
        Value value;
        if (entryFromJson(it.value(), value)) {
            values_.emplace(it.key(), std::move(value));
        } else {
            Log::warning("[PlayerPrefs] skipping unreadable preference '" + it.key() + "' in '" + path_ +
                         "'");
            skipped = true;
        }
    }
    if (skipped) keepAside(path_);
}

bool JsonFilePrefsStore::save() {
    Json root = Json::object();
    for (const auto& [key, value] : values_)
        root[key] = entryToJson(value);
    // Invalid UTF-8 in a key or value would make the writer throw; replacing the bad bytes keeps
    // every other preference.
    std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace);
    text += '\n';

    fs::path target(path_);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);

    std::string temporary = path_ + ".tmp";
    std::string error;
    if (!writeFileDurably(temporary, text, error)) {
        Log::error("[PlayerPrefs] could not write '" + temporary + "': " + error);
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        Log::error("[PlayerPrefs] could not replace '" + path_ + "': " + ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

namespace {

std::unique_ptr<PrefsStore>& currentStore() {
    static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
    return store;
}

} // namespace

int PlayerPrefs::getInt(std::string_view key, int defaultValue) {
    return store().getInt(key, defaultValue);
}
float PlayerPrefs::getFloat(std::string_view key, float defaultValue) {
    return store().getFloat(key, defaultValue);
}
std::string PlayerPrefs::getString(std::string_view key, std::string_view defaultValue) {
    return store().getString(key, defaultValue);
}
void PlayerPrefs::setInt(std::string_view key, int value) {
    store().setInt(key, value);
}
void PlayerPrefs::setFloat(std::string_view key, float value) {
    store().setFloat(key, value);
}
void PlayerPrefs::setString(std::string_view key, std::string_view value) {
    store().setString(key, value);
}
bool PlayerPrefs::hasKey(std::string_view key) {
    return store().hasKey(key);
}
void PlayerPrefs::deleteKey(std::string_view key) {
    store().deleteKey(key);
}
void PlayerPrefs::deleteAll() {
    store().deleteAll();
}
bool PlayerPrefs::save() {
    return store().save();
}

void PlayerPrefs::setStore(std::unique_ptr<PrefsStore> store) {
    currentStore() = store ? std::move(store) : std::make_unique<MemoryPrefsStore>();
}

PrefsStore& PlayerPrefs::store() {
    return *currentStore();
}

} // namespace engine

/*
 * Keeps typed preferences in a map and, for the JSON store, mirrors them to a file. A setter that
 * really changes a value updates the map, turns the whole map into text on the calling thread and
 * posts that text to the Writer, whose thread writes it after the delay. save() and the destructor
 * write on the calling thread instead, and generation numbers settle which text wins. Write
 * failures travel back through a list that the store logs on its next call. PlayerPrefs forwards
 * to whichever store is installed.
 */
#include "engine/core/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Null both for a missing key and for a value of another type, so the getters fall back to the
// default in either case. The pointer leads into the map and holds only until that entry is
// changed or erased.
template <class T> const T* find(const MemoryPrefsStore::Map& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void put(MemoryPrefsStore::Map& values, std::string_view key, MemoryPrefsStore::Value value) {
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        // Assigning to the variant replaces the type along with the value; emplace alone would
        // leave an existing entry as it was.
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
    // to_chars writes no terminating zero, so the text is copied into a std::string before strtod
    // reads it. The double made from "0.1" prints as 0.1, while a direct cast of 0.1f would carry
    // the float's rounding into the file.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

// Leaves out untouched on failure. A whole number such as 1 is accepted too, and reads as 1.0f.
bool floatFromJson(const Json& v, float& out) {
    if (v.is_number()) {
        double d = v.get<double>();
        // Tested before the cast, since converting a double outside the float range is undefined:
        // 1e39 is refused, as the largest float is about 3.4e38.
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
        // A number written with a fraction, even 1.0, is not an integer to the JSON library and is
        // refused.
        if (!v->is_number_integer()) return false;
        // Large values need the unsigned path: 18446744073709551615 read as int64_t would turn
        // into -1 and pass the range check below. Here it is compared unsigned and refused, as is
        // 3000000000.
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
            // Each inner pair begins with a string, so the library builds an object from the
            // braces and not an array.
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
    // There is one copy per file: a later bad file overwrites the earlier .corrupt. A failed copy
    // is only logged, and loading goes on.
    fs::copy_file(path, path + ".corrupt", fs::copy_options::overwrite_existing, ec);
    if (ec) Log::warning("[PlayerPrefs] could not keep a copy of '" + path + "': " + ec.message());
}

// Returns true only after the bytes have been synced and the file closed without error. On failure
// a partly written file may remain, which the caller removes.
bool writeFileDurably(const std::string& path, const std::string& text, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category()).message();
        return false;
    }
    // From here on the FILE owns fd and fclose closes it; only when fdopen fails must fd be closed
    // by hand.
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        error = std::error_code(errno, std::generic_category()).message();
        ::close(fd);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fflush moves the text from the stdio buffer to the kernel and fsync from there to the disk,
    // so the order matters. Each step is skipped after a failure, which leaves errno from the
    // first one for the message.
    ok = ok && std::fflush(file) == 0;
    ok = ok && ::fsync(::fileno(file)) == 0;
    if (!ok) error = std::error_code(errno, std::generic_category()).message();
    // Runs even after a failure, to release the descriptor, but its own error is reported only
    // when nothing went wrong earlier.
    if (std::fclose(file) != 0 && ok) {
        error = std::error_code(errno, std::generic_category()).message();
        ok = false;
    }
    return ok;
}

// After a rename the new directory entry reaches the disk only when the folder itself is synced.
void syncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the working folder. Failure is
    // ignored, because the rename has already taken place.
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

namespace {

// Replaces the file at path with text in one step; false with the reason in error.
bool replaceFileAtomically(const std::string& path, const std::string& text, std::string& error) {
    fs::path target(path);
    std::error_code ec;
    // The result is not checked here: if the folder is still missing, opening the temporary file
    // fails and gives the reason.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);

    // Kept beside the target because a rename can't cross file systems.
    std::string temporary = path + ".tmp";
    std::string why;
    if (!writeFileDurably(temporary, text, why)) {
        error = "could not write '" + temporary + "': " + why;
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        // The message is built before remove(), which reuses ec and would overwrite the reason.
        error = "could not replace '" + path + "': " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

} // namespace

// Writes the newest text it was given, writeDelay after the first change since its last write.
// Each text carries a generation, so an older text never lands over a newer one whichever thread
// writes it. Failures are kept for the main thread to log: log listeners run on the main thread.
class JsonFilePrefsStore::Writer {
public:
    Writer(std::string path, std::chrono::milliseconds delay) : path_(std::move(path)), delay_(delay) {
        // Started in the body, when every member run() touches has been constructed.
        thread_ = std::thread([this] { run(); });
    }
    ~Writer() { stop(); }

    void post(std::string text) {
        {
            std::lock_guard lock(mutex_);
            pending_ = std::move(text);
            pendingGeneration_ = ++generation_;
            // An earlier deadline stays, so a stream of changes can't put the write off for ever.
            // With a delay of 500 ms, changes at 0, 200 and 400 ms give one write at 500 ms,
            // holding the text from 400 ms.
            if (!due_) due_ = Clock::now() + delay_;
        }
        wake_.notify_all();
    }

    // Writes text now; whatever was waiting is older and is dropped.
    bool writeNow(const std::string& text) {
        uint64_t generation;
        {
            std::lock_guard lock(mutex_);
            // Taking a new number makes this text newer than one the background thread may already
            // have picked up, so that one can't replace it later.
            generation = ++generation_;
            pending_.reset();
            due_.reset();
        }
        return write(text, generation);
    }

    // Writes what is waiting, now, on the calling thread.
    void flush() {
        std::optional<std::string> text;
        uint64_t generation;
        {
            std::lock_guard lock(mutex_);
            text.swap(pending_);
            // Has a meaning only when text was waiting, and is used only then.
            generation = pendingGeneration_;
            due_.reset();
        }
        if (text) write(*text, generation);
    }

    // Ends the thread without writing what still waits, so a caller who wants that text on disk
    // calls flush() afterwards. Calling it again is harmless: the store's destructor does so
    // before ~Writer().
    void stop() {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex so that the thread can't test the flag, miss the change and then
            // go to sleep past the notification.
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    std::vector<std::string> takeFailures() {
        std::lock_guard lock(mutex_);
        // Empties the list as it is read, so each failure is logged once.
        return std::exchange(failures_, {});
    }

private:
    using Clock = std::chrono::steady_clock;

    // Holds mutex_ throughout except while it sleeps or writes.
    void run() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (!due_) {
                // No predicate is needed: after any wakeup, even a spurious one, the loop tests
                // stopping_ and due_ again.
                wake_.wait(lock);
                continue;
            }
            // A copy, because writeNow() or flush() may clear due_ while this thread sleeps.
            const Clock::time_point due = *due_;
            // Later posts wake it too, but the predicate sends it back to sleep until the
            // deadline; only stopping ends the wait early. If a post at 0 ms is due at 500, a save
            // comes at 300 and a new post at 400 is due at 900, the wakeup at 500 finds the later
            // deadline and waits again.
            if (wake_.wait_until(lock, due, [this] { return stopping_; })) break;
            if (!due_ || Clock::now() < *due_) continue; // written meanwhile, or due later
            std::optional<std::string> text;
            text.swap(pending_);
            const uint64_t generation = pendingGeneration_;
            due_.reset();
            // Released so that the main thread can post while the disk is busy, and because
            // write() locks mutex_ itself to record a failure.
            lock.unlock();
            if (text) write(*text, generation);
            lock.lock();
        }
    }

    bool write(const std::string& text, uint64_t generation) {
        // The lock order is writeMutex_, then mutex_; calling this with mutex_ held would deadlock
        // on a failed write.
        std::lock_guard writing(writeMutex_);
        // Say the background thread has taken text 4 when save() makes text 5 and writes it first:
        // text 4 then finds written_ at 5 and is dropped.
        if (generation <= written_) return true; // a newer text is on disk already
        std::string error;
        if (!replaceFileAtomically(path_, text, error)) {
            std::lock_guard lock(mutex_);
            failures_.push_back("[PlayerPrefs] " + error);
            return false;
        }
        // Moves on only after success, so a failed write doesn't block an older text that is still
        // on its way.
        written_ = generation;
        return true;
    }

    const std::string path_;
    const std::chrono::milliseconds delay_;
    // Guards the waiting text, the generation counters, the deadline, stopping_ and failures_.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::string> pending_;
    uint64_t pendingGeneration_ = 0;
    uint64_t generation_ = 0;
    // Set exactly while a text waits in pending_; the two are filled and cleared together under
    // the mutex.
    std::optional<Clock::time_point> due_;
    bool stopping_ = false;
    std::vector<std::string> failures_;
    // Allows one file write at a time, which also protects the shared .tmp file, and guards
    // written_.
    std::mutex writeMutex_;
    uint64_t written_ = 0;
    std::thread thread_;
};

namespace {

void logFailures(JsonFilePrefsStore::Writer& writer) {
    for (const std::string& line : writer.takeFailures())
        Log::error(line);
}

} // namespace

JsonFilePrefsStore::JsonFilePrefsStore(std::string path, std::chrono::milliseconds writeDelay)
    : path_(std::move(path)), writer_(std::make_unique<Writer>(path_, writeDelay)) {
    // Fills values_ directly and not through the setters, so loading a file doesn't cause a write.
    load();
}

JsonFilePrefsStore::~JsonFilePrefsStore() {
    // The thread is joined first, so the flush below can't compete with it. The log call comes
    // last to report a failure of that final write. A held-back store never posts, so nothing is
    // written for it.
    writer_->stop();
    writer_->flush();
    logFailures(*writer_);
}

void JsonFilePrefsStore::load() {
    std::string text;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    // No file yet is the normal first start, so nothing is logged.
    if (fd < 0 && errno == ENOENT) return;
    std::string why;
    if (fd < 0) {
        why = std::error_code(errno, std::generic_category()).message();
    } else {
        char chunk[16384];
        for (;;) {
            // read() may return less than asked for, so chunks are gathered until it returns 0 at
            // the end of the file. A call interrupted by a signal is simply repeated.
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got > 0) {
                text.append(chunk, static_cast<size_t>(got));
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                why = std::error_code(errno, std::generic_category()).message();
                break;
            }
        }
        ::close(fd);
    }
    // why doubles as the error flag. Text read before an error is thrown away, since half a file
    // would look corrupt.
    if (!why.empty()) {
        // A file that can't be read may hold every setting and the device id: writing over it
        // would lose them for good once it reads again. This session keeps its changes in memory.
        heldBack_ = true;
        Log::error("[PlayerPrefs] could not read '" + path_ + "': " + why +
                   "; playing with default preferences and leaving the file as it is");
        return;
    }

    // The false turns parse exceptions off; bad input, an empty file included, comes back as a
    // discarded value.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::warning("[PlayerPrefs] '" + path_ + "' is not a preferences file; starting with no preferences" +
                     " (the old file is kept as '" + path_ + ".corrupt')");
        keepAside(path_);
        return;
    }

    bool skipped = false;
    for (auto it = root.begin(); it != root.end(); ++it) {
        Value value;
        // One bad entry costs only itself. The whole file is still set aside below, because the
        // next write contains just the entries that were understood.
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

std::string JsonFilePrefsStore::fileText() const {
    // The map is sorted by key, so the same values give the same text.
    Json root = Json::object();
    for (const auto& [key, value] : values_)
        root[key] = entryToJson(value);
    // Invalid UTF-8 in a key or value would make the writer throw; replacing the bad bytes keeps
    // every other preference.
    std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace);
    text += '\n';
    return text;
}

void JsonFilePrefsStore::changed() {
    // Failures from the background thread are picked up here, on the caller's thread.
    logFailures(*writer_);
    if (heldBack_) return;
    // The text is built before the hand-over, so the writer thread never reads values_ and the map
    // needs no lock.
    writer_->post(fileText());
}

void JsonFilePrefsStore::setInt(std::string_view key, int value) {
    // Setting the same value again causes no write. A key that holds another type gives null here,
    // so changing float 1 to int 1 does count as a change.
    if (const int* now = find<int>(values_, key); now != nullptr && *now == value) return;
    // Named with its class, since a plain setInt() would call this override again.
    MemoryPrefsStore::setInt(key, value);
    changed();
}

// By the same test 0.0 and -0.0 differ, and replacing one with the other is written.
void JsonFilePrefsStore::setFloat(std::string_view key, float value) {
    // Compared bit for bit, so that NaN set again is no change.
    if (const float* now = find<float>(values_, key);
        now != nullptr && std::bit_cast<uint32_t>(*now) == std::bit_cast<uint32_t>(value))
        return;
    MemoryPrefsStore::setFloat(key, value);
    changed();
}

void JsonFilePrefsStore::setString(std::string_view key, std::string_view value) {
    if (const std::string* now = find<std::string>(values_, key); now != nullptr && *now == value) return;
    MemoryPrefsStore::setString(key, value);
    changed();
}

void JsonFilePrefsStore::deleteKey(std::string_view key) {
    // Deleting an absent key changes nothing, so no write is scheduled.
    if (!hasKey(key)) return;
    MemoryPrefsStore::deleteKey(key);
    changed();
}

void JsonFilePrefsStore::deleteAll() {
    if (values_.empty()) return;
    MemoryPrefsStore::deleteAll();
    changed();
}

// Writes the current values even when no change is waiting, and returns once the write has
// succeeded or failed.
bool JsonFilePrefsStore::save() {
    logFailures(*writer_);
    if (heldBack_) {
        if (!toldHeldBack_)
            Log::error("[PlayerPrefs] Not saving: '" + path_ + "' could not be read when the game started");
        // The explanation is logged once per store, though every call returns false.
        toldHeldBack_ = true;
        return false;
    }
    bool ok = writer_->writeNow(fileText());
    // Logged again so that a failure of this very write shows at once and not on the next change.
    logFailures(*writer_);
    return ok;
}

namespace {

std::unique_ptr<PrefsStore>& currentStore() {
    // Built on first use, so preferences work in memory before a store is installed.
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
    // The assignment destroys the previous store, and a JSON store then writes what it still has
    // waiting. References obtained from store() end with it.
    currentStore() = store ? std::move(store) : std::make_unique<MemoryPrefsStore>();
}

PrefsStore& PlayerPrefs::store() {
    return *currentStore();
}

} // namespace engine

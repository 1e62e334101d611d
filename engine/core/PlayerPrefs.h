#pragma once
// Small typed values by key that survive restarts: settings, flags, counters.
//
// A key holds one type at a time; reading it as another type gives the caller's default, and writing
// it with another type replaces the value and its type. Main thread only.

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual int getInt(std::string_view key, int defaultValue) const = 0;
    virtual float getFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;
    // Makes the values durable; true on success (or when there is nothing to write to).
    virtual bool save() = 0;
};

// Values in memory only; save() keeps nothing. Tests use it.
class MemoryPrefsStore : public PrefsStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Map = std::map<std::string, Value, std::less<>>;

    int getInt(std::string_view key, int defaultValue) const override;
    float getFloat(std::string_view key, float defaultValue) const override;
    std::string getString(std::string_view key, std::string_view defaultValue) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    bool save() override { return true; }

    const Map& values() const { return values_; }

protected:
    Map values_;
};

// Values in a JSON object file, one entry per key: {"key": {"t": "i" | "f" | "s", "v": value}}.
// The file is read at construction; a missing file starts empty, and a corrupt one is logged, kept
// aside as <path>.corrupt so its contents are not lost to the next save, and also starts empty. A
// file that is there but can't be read (no permission, a read error) is not corrupt: it is named
// in the log, left untouched and never written over; the session plays on defaults kept in memory
// and save() answers false, so the file loads as it was once it can be read again. Every write replaces the
// file atomically (temporary file in the same folder, flushed to disk, then renamed over the target), so a
// crash leaves either the old or the new file whole.
//
// A change is written by a background thread writeDelay after it was made (changes made
// meanwhile go along in the same write), so a session that is killed keeps what was changed more
// than writeDelay before; the frame never waits for the disk. save() writes at once (the runner
// calls it on pause and on quit); the destructor writes what is still waiting.
class JsonFilePrefsStore : public MemoryPrefsStore {
public:
    static constexpr std::chrono::milliseconds kDefaultWriteDelay{500};

    explicit JsonFilePrefsStore(std::string path, std::chrono::milliseconds writeDelay = kDefaultWriteDelay);
    ~JsonFilePrefsStore() override;
    JsonFilePrefsStore(const JsonFilePrefsStore&) = delete;
    JsonFilePrefsStore& operator=(const JsonFilePrefsStore&) = delete;

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    bool save() override;
    const std::string& path() const { return path_; }
    // The file was there but could not be read: nothing is written to it this session.
    bool heldBack() const { return heldBack_; }

    class Writer;

private:
    void load();
    std::string fileText() const;
    // Hands the current values to the background writer.
    void changed();

    std::string path_;
    bool heldBack_ = false;
    bool toldHeldBack_ = false;
    std::unique_ptr<Writer> writer_;
};

// The game's preferences, over the current store (a MemoryPrefsStore until the runner installs a
// JsonFilePrefsStore at Paths::configDir()/prefs.json).
class PlayerPrefs {
public:
    static int getInt(std::string_view key, int defaultValue = 0);
    static float getFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string getString(std::string_view key, std::string_view defaultValue = "");
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    static bool save();

    // Replaces the current store; null installs a fresh MemoryPrefsStore.
    static void setStore(std::unique_ptr<PrefsStore> store);
    static PrefsStore& store();
};

} // namespace engine

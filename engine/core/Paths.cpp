/*
 * Works out the folders for documents, configuration and read-only data. Each getter tries the
 * override, then the environment variable, then a default, with an empty string meaning that a
 * step had no answer. The overrides are shared between threads under one mutex, and nothing read
 * from the environment or the disk is cached. The documents and config folders are created on the
 * way out; the data folder is not.
 */
#include "engine/core/Paths.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

constexpr const char* appFolder = "snorvy-quest";

struct Overrides {
    std::mutex mutex;
    std::string documents;
    std::string config;
    std::string data;
};

Overrides& overrides() {
    static Overrides o;
    return o;
}

std::string withoutTrailingSlash(std::string path) {
    // Stops at one character so that the root "/" survives; "/a//" becomes "/a".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string envOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string homeDir() {
    std::string home = envOrEmpty("HOME");
    if (!home.empty()) return home;
    struct passwd pw;
    struct passwd* result = nullptr;
    char buffer[4096];
    // getpwuid_r returns 0 even when the user has no entry, so result is tested too. pw_dir points
    // into buffer, and returning it as a std::string copies it in time.
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &result) == 0 && result && result->pw_dir)
        return result->pw_dir;
    // No home at all (a bare service account): fall back to the working folder rather than "/".
    return ".";
}

std::string xdgDir(const char* variable, const char* fallbackBelowHome) {
    std::string base = envOrEmpty(variable);
    // With XDG_DATA_HOME unset or relative and HOME "/home/u", documents land in
    // /home/u/.local/share/snorvy-quest.
    if (base.empty() || base.front() != '/') base = homeDir() + "/" + fallbackBelowHome;
    return withoutTrailingSlash(base) + "/" + appFolder;
}

std::string overrideOr(std::string Overrides::*member, const char* envName) {
    {
        Overrides& o = overrides();
        std::lock_guard lock(o.mutex);
        // The copy is made before the lock is released, so a setter on another thread can't change
        // the string midway.
        if (!(o.*member).empty()) return o.*member;
    }
    std::string env = envOrEmpty(envName);
    return env.empty() ? std::string() : withoutTrailingSlash(env);
}

void setOverride(std::string Overrides::*member, std::string_view path) {
    Overrides& o = overrides();
    std::lock_guard lock(o.mutex);
    // An empty path stays empty here, which is what makes overrideOr() pass over it.
    o.*member = withoutTrailingSlash(std::string(path));
}

std::string ensured(std::string path) {
    // Checked on each call: a test or the player may remove the folder while the game runs.
    Paths::ensureDir(path);
    return path;
}

} // namespace

std::string Paths::documentsDir() {
    std::string dir = overrideOr(&Overrides::documents, "SNORVY_DOCUMENTS_DIR");
    if (dir.empty()) dir = xdgDir("XDG_DATA_HOME", ".local/share");
    return ensured(std::move(dir));
}

std::string Paths::configDir() {
    std::string dir = overrideOr(&Overrides::config, "SNORVY_CONFIG_DIR");
    if (dir.empty()) dir = xdgDir("XDG_CONFIG_HOME", ".config");
    return ensured(std::move(dir));
}

std::string Paths::dataDir() {
    std::string dir = overrideOr(&Overrides::data, "SNORVY_DATA_DIR");
    if (!dir.empty()) return dir;
    std::string exeDir = executableDir();
    std::error_code ec;
    // The error_code form keeps a failed lookup from throwing; it just counts as no folder.
    if (!exeDir.empty() && std::filesystem::is_directory(exeDir + "/data", ec)) return exeDir + "/data";
#ifdef SNORVY_SOURCE_DATA_DIR
    return withoutTrailingSlash(SNORVY_SOURCE_DATA_DIR);
#else
    return exeDir.empty() ? std::string("data") : exeDir + "/data";
#endif
}

void Paths::setDocumentsDir(std::string_view path) {
    setOverride(&Overrides::documents, path);
}
void Paths::setConfigDir(std::string_view path) {
    setOverride(&Overrides::config, path);
}
void Paths::setDataDir(std::string_view path) {
    setOverride(&Overrides::data, path);
}

std::string Paths::executableDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return withoutTrailingSlash(exe.parent_path().string());
}

bool Paths::ensureDir(std::string_view path) {
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::path p{std::string(path)};
    if (std::filesystem::is_directory(p, ec)) return true;
    std::error_code createError;
    // Success is judged by the folder being there afterwards, so one created meanwhile by another
    // process counts. createError is separate because the next is_directory() overwrites ec.
    std::filesystem::create_directories(p, createError);
    if (std::filesystem::is_directory(p, ec)) return true;
    std::string reason = createError ? createError.message() : std::string("something else is in the way");
    Log::warning("[Paths] could not create folder '" + p.string() + "': " + reason);
    return false;
}

std::string Paths::join(std::string_view dir, std::string_view name) {
    std::string out(dir);
    // join("/a/", "/b") gives "/a/b", and with an empty dir the result is "b", a relative name.
    while (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    if (out.empty()) return std::string(name);
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

} // namespace engine

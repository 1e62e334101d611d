/*
 * Keeps one process-wide lookup together with the tag of whoever installed it. stringForKey
 * resolves a key through it, and fill then puts values into the text, as TTimer does for its
 * localised times. A later install replaces the earlier one whole, and uninstall acts only for the
 * current owner.
 */
#include "foundation/timetext/LocalizedTextHook.h"

#include "foundation/config/CaseInsensitive.h"
#include "foundation/hooks/Hook.h"

namespace {

struct Installed {
    const void* owner = nullptr;
    LocalizedTextHook::Lookup lookup;
};

Installed installedNow;
// The localisation controller installs it as it wakes and takes it away as it goes.
const HookProbe probe{"LocalizedTextHook.install", [] { return static_cast<bool>(installedNow.lookup); },
                      "ui/localisation/LocalizationController.cpp"};

Installed& current() {
    return installedNow;
}

} // namespace

void LocalizedTextHook::install(const void* owner, Lookup lookup) {
    current() = {owner, std::move(lookup)};
}

void LocalizedTextHook::uninstall(const void* owner) {
    if (current().owner == owner) current() = {};
}

bool LocalizedTextHook::installed() {
    return static_cast<bool>(current().lookup);
}

std::string LocalizedTextHook::stringForKey(std::string_view key) {
    if (current().lookup) return current().lookup(key);
    return asciiLowercase(key);
}

// The search resumes after the inserted value, so a value that contains the placeholder is not
// expanded again. An empty placeholder would match at every position, hence the early return.
std::string LocalizedTextHook::fill(std::string text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) return text;
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

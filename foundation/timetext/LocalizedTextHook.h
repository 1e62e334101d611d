#pragma once
// How code below the UI layer asks for a text in the player's language. The localisation
// controller installs the lookup when it starts; until then (and in tools) a key reads as itself,
// lower-cased, which is also what the controller answers for a key it does not know.

#include <functional>
#include <string>
#include <string_view>

class LocalizedTextHook {
public:
    using Lookup = std::function<std::string(std::string_view key)>;

    // An owner tag lets the installer remove its own lookup without removing a newer one.
    static void install(const void* owner, Lookup lookup);
    static void uninstall(const void* owner);
    static bool installed();

    static std::string stringForKey(std::string_view key);

    // Every occurrence of the placeholder ("<1>", "<2>", ...) replaced by the value.
    static std::string fill(std::string text, std::string_view placeholder, std::string_view value);
};

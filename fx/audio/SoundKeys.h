#pragma once
// How a sound key is classed: every prefix test is made on the lower-cased key. Music keys go
// through the crossfade queue, layer keys replace the playing layer, the rest are effects.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace soundkeys {

inline std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

inline bool beginsWith(std::string_view key, std::string_view lowerPrefix) {
    if (key.size() < lowerPrefix.size()) return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(key[i])) != lowerPrefix[i]) return false;
    return true;
}

inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && beginsWith(a, lower(b));
}

// Music or a music layer: the sources playing these are kept out of effect selection.
inline bool isMusicSourceKey(std::string_view key) {
    return beginsWith(key, "music_");
}
inline bool isMusicLayerKey(std::string_view key) {
    return beginsWith(key, "music_layer_");
}
inline bool isMusicKey(std::string_view key) {
    return isMusicSourceKey(key) && !isMusicLayerKey(key);
}

} // namespace soundkeys

/*
 * Keeps one volume per group name in a sorted map, where a group exists from its first accepted
 * setVolume until clear.
 */
#include "engine/core/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixer::setVolume(std::string_view group, float volume) {
    // NaN would pass through std::clamp, since it fails both comparisons, so it is turned away
    // first.
    if (!std::isfinite(volume)) return;
    auto it = volumes_.find(group);
    float v = std::clamp(volume, 0.0f, 1.0f);
    if (it == volumes_.end())
        volumes_.emplace(std::string(group), v);
    else
        it->second = v;
}

float AudioMixer::volume(std::string_view group) const {
    auto it = volumes_.find(group);
    return it == volumes_.end() ? 1.0f : it->second;
}

bool AudioMixer::hasGroup(std::string_view group) const {
    return volumes_.find(group) != volumes_.end();
}

std::vector<std::string> AudioMixer::groups() const {
    std::vector<std::string> out;
    for (auto& [name, v] : volumes_)
        out.push_back(name);
    return out;
}

} // namespace engine

#pragma once
// Mixer groups by name ("Music", "SFX", ...): each has a volume that multiplies the volume of
// every source routed to it. A source with no group, or an unknown one, plays at full group volume.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer {
public:
    // Volume 0..1 (clamped); a non-finite value is ignored.
    void setVolume(std::string_view group, float volume);
    float volume(std::string_view group) const;
    bool hasGroup(std::string_view group) const;
    std::vector<std::string> groups() const;
    void clear() { volumes_.clear(); }

private:
    std::map<std::string, float, std::less<>> volumes_;
};

} // namespace engine

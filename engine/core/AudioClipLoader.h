#pragma once
// Turns a sound file into a clip. The desktop back end decodes WAV and OGG; tests may install
// their own. A loader reports its own failures to the log and returns nullptr.

#include "engine/core/AudioClip.h"

#include <memory>
#include <string>

namespace engine {

class AudioClipLoader {
public:
    virtual ~AudioClipLoader() = default;
    virtual std::shared_ptr<AudioClip> load(const std::string& path) = 0;
};

} // namespace engine

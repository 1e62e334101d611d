#pragma once
// Decodes WAV and OGG (and whatever else libsndfile reads) into 16-bit clips. More than two
// channels are mixed down to mono, since the output plays mono and stereo only.

#include "engine/core/AudioClipLoader.h"

namespace engine::desktop {

class SndfileClipLoader : public AudioClipLoader {
public:
    std::shared_ptr<AudioClip> load(const std::string& path) override;
};

} // namespace engine::desktop

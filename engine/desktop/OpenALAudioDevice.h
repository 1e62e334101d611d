#pragma once
// Sound output through OpenAL Soft. Each voice is one OpenAL source; clips are uploaded once
// into buffers shared by every voice that plays them. Distance does not attenuate (a 2D game):
// a spatial source is heard from the direction of its position relative to the listener.

#include "engine/core/AudioDevice.h"

#include <memory>

namespace engine::desktop {

class OpenALAudioDevice : public AudioDevice {
public:
    // The default output device, or nullptr when none opens.
    static std::unique_ptr<OpenALAudioDevice> open(int maxVoices = 64);
    ~OpenALAudioDevice() override;

    std::string name() const override;
    std::unique_ptr<AudioVoice> createVoice() override;

    struct Context;

private:
    explicit OpenALAudioDevice(std::shared_ptr<Context> context);
    std::shared_ptr<Context> context_;
};

// Installs the libsndfile clip loader and, when asked, the OpenAL device; where no device opens
// the null device stays in place and an info line says so. Returns true with a real device.
bool installDesktopAudio(bool openDevice = true);

} // namespace engine::desktop

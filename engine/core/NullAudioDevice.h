#pragma once
// The device used when no sound output opens (CI, servers) and by tests. Nothing is heard; each
// voice keeps a virtual clock that advances by the engine's frame time times its pitch, so a
// play ends when the clip's length divided by the pitch has passed in frames, and loops wrap.
// A voice started during a frame begins counting with the next frame.

#include "engine/core/AudioDevice.h"

#include <memory>
#include <vector>

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(int maxVoices = 64);
    ~NullAudioDevice() override;

    std::string name() const override { return "null"; }
    std::unique_ptr<AudioVoice> createVoice() override;
    void advance(float deltaSeconds) override;

    int maxVoices() const { return maxVoices_; }
    int voicesInUse() const;

    struct State;

private:
    int maxVoices_;
    std::shared_ptr<State> state_;
};

} // namespace engine

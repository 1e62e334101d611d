/*
 * Plays clips through OpenAL: the device creates voices, each voice owns one source, and a shared
 * Context owns the output device, the AL context and the buffers. A voice is given its clip first,
 * which uploads or reuses a buffer, and can then be played. Device and voices hold the Context
 * together, so it closes only after the last of them is gone. installDesktopAudio sets the clip
 * loader, then tries to open the device and hands it to Audio.
 */
#include "engine/desktop/OpenALAudioDevice.h"

#include "engine/core/Audio.h"
#include "engine/core/Log.h"
#include "engine/desktop/AlsaMessages.h"
#include "engine/desktop/SndfileClipLoader.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace engine::desktop {

struct OpenALAudioDevice::Context {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    int maxVoices = 64;
    // Counts the live OpenALVoice objects, which raise and lower it themselves; createVoice
    // compares it with maxVoices.
    int voices = 0;
    struct Buffer {
        // Weak, so that the cache doesn't keep a clip alive; once it expires, bufferFor frees the
        // buffer.
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };
    std::unordered_map<const AudioClip*, Buffer> buffers;

    ~Context() {
        // Every voice is gone (each held this context), so no buffer is attached any more.
        for (auto& [clip, b] : buffers)
            alDeleteBuffers(1, &b.id);
        // The buffers had to go while the context was still current. It is released before being
        // destroyed, and destroyed before its device closes.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    // The buffer holding the clip, uploaded on first use; 0 for an empty clip.
    ALuint bufferFor(const std::shared_ptr<const AudioClip>& clip) {
        // Buffers of clips nobody holds any more are attached to no source: free them.
        for (auto it = buffers.begin(); it != buffers.end();) {
            // This sweep runs before the lookup because the key is a bare address: a new clip may
            // get the address of a dead one and would otherwise find its buffer.
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.id);
                it = buffers.erase(it);
            } else {
                ++it;
            }
        }
        if (!clip || clip->frames() == 0) return 0;
        if (auto it = buffers.find(clip.get()); it != buffers.end()) return it->second.id;

        const std::vector<int16_t>* pcm = &clip->pcm16();
        std::vector<int16_t> mono;
        ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        // More than two channels are averaged into one, since the formats chosen here are mono and
        // stereo. Four samples of 0.5, 0.5, 0 and 0 give 0.25, stored as 8192.
        if (clip->channels() > 2) {
            mono.resize(static_cast<size_t>(clip->frames()));
            for (int64_t f = 0; f < clip->frames(); ++f) {
                float sum = 0;
                for (int c = 0; c < clip->channels(); ++c)
                    sum += clip->sample(f, c);
                mono[static_cast<size_t>(f)] =
                    static_cast<int16_t>(std::lround(sum / clip->channels() * 32767.0f));
            }
            pcm = &mono;
        }
        // Clears an earlier error, so that the check below speaks only for these calls.
        alGetError();
        ALuint id = 0;
        alGenBuffers(1, &id);
        alBufferData(id, format, pcm->data(), static_cast<ALsizei>(pcm->size() * sizeof(int16_t)),
                     clip->frequency());
        if (ALenum err = alGetError(); err != AL_NO_ERROR) {
            Log::warning("[Audio] OpenAL could not take the clip '" + clip->name() + "' (error " +
                         std::to_string(err) + ").");
            if (id != 0) alDeleteBuffers(1, &id);
            return 0;
        }
        buffers[clip.get()] = Buffer{clip, id};
        return id;
    }
};

namespace {

class OpenALVoice : public AudioVoice {
public:
    OpenALVoice(std::shared_ptr<OpenALAudioDevice::Context> context, ALuint source)
        : context_(std::move(context)), source_(source) {
        ++context_->voices;
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    ~OpenALVoice() override {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
        --context_->voices;
    }

    void setClip(std::shared_ptr<const AudioClip> clip) override {
        alSourceStop(source_);
        // Detached before the old clip is dropped: bufferFor may then delete its buffer, which
        // OpenAL refuses while a source uses it.
        alSourcei(source_, AL_BUFFER, 0);
        clip_ = std::move(clip);
        buffer_ = context_->bufferFor(clip_);
        if (buffer_ != 0) alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    }

    void apply(const AudioVoiceSettings& s) override {
        alSourcef(source_, AL_GAIN, std::max(0.0f, s.gain));
        // OpenAL wants a pitch above 0; a held play creeps on inaudibly.
        alSourcef(source_, AL_PITCH, std::max(s.pitch, 0.001f));
        alSourcei(source_, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
        if (s.spatial) {
            alSource3f(source_, AL_POSITION, s.position.x, s.position.y, s.position.z);
        } else {
            // A point on the unit circle in front of the listener pans a mono sound.
            float pan = std::clamp(s.pan, -1.0f, 1.0f);
            // Pan 0 is (0, 0, -1), straight ahead; 0.6 is (0.6, 0, -0.8); 1 is fully right. The
            // clamp keeps the root's argument from going negative.
            alSource3f(source_, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
        }
    }

    void play(double fromSeconds) override {
        if (buffer_ == 0) return;
        // Rewinding first makes a voice that is already playing start over; the offset set next
        // takes effect with the play.
        alSourceRewind(source_);
        if (fromSeconds > 0) alSourcef(source_, AL_SEC_OFFSET, static_cast<ALfloat>(fromSeconds));
        alSourcePlay(source_);
    }
    void pause() override {
        if (state() == AL_PLAYING) alSourcePause(source_);
    }
    void resume() override {
        // A finished or stopped voice would start again from its beginning, so only a paused one
        // is resumed.
        if (state() == AL_PAUSED) alSourcePlay(source_);
    }
    // Rewinding leaves the source in its initial state, so the voice is afterwards neither playing
    // nor paused.
    void stop() override { alSourceRewind(source_); }
    bool isPlaying() const override { return state() == AL_PLAYING; }
    bool isPaused() const override { return state() == AL_PAUSED; }
    double time() const override {
        ALfloat t = 0;
        alGetSourcef(source_, AL_SEC_OFFSET, &t);
        return t;
    }
    void setTime(double seconds) override {
        if (buffer_ == 0) return;
        alSourcef(source_, AL_SEC_OFFSET, static_cast<ALfloat>(std::max(0.0, seconds)));
    }

private:
    ALint state() const {
        ALint st = AL_INITIAL;
        alGetSourcei(source_, AL_SOURCE_STATE, &st);
        return st;
    }

    std::shared_ptr<OpenALAudioDevice::Context> context_;
    ALuint source_;
    std::shared_ptr<const AudioClip> clip_;
    // 0 stands for no clip, an empty one or a failed upload; play and setTime then do nothing.
    ALuint buffer_ = 0;
};

} // namespace

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::open(int maxVoices) {
    // OpenAL Soft prints its own lines on stderr; the game's log says what happened instead. A
    // level the user set stays.
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // The Context that takes ownership is made only further down, so a failure here releases by
    // hand what was opened.
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    auto ctx = std::make_shared<Context>();
    ctx->device = device;
    ctx->context = context;
    ctx->maxVoices = std::max(1, maxVoices);
    alDistanceModel(AL_NONE);
    alListener3f(AL_POSITION, 0, 0, 0);
    return std::unique_ptr<OpenALAudioDevice>(new OpenALAudioDevice(std::move(ctx)));
}

OpenALAudioDevice::OpenALAudioDevice(std::shared_ptr<Context> context) : context_(std::move(context)) {}

OpenALAudioDevice::~OpenALAudioDevice() = default;

std::string OpenALAudioDevice::name() const {
    const ALCchar* n = alcGetString(context_->device, ALC_DEVICE_SPECIFIER);
    return n ? n : "OpenAL";
}

std::unique_ptr<AudioVoice> OpenALAudioDevice::createVoice() {
    // With a limit of 64, a 65th voice is refused with nullptr until one is destroyed. Callers
    // also get nullptr when OpenAL has no source left.
    if (context_->voices >= context_->maxVoices) return nullptr;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    return std::make_unique<OpenALVoice>(context_, source);
}

bool installDesktopAudio(bool openDevice) {
    Audio::setClipLoader(std::make_unique<SndfileClipLoader>());
    if (openDevice) {
        // Has to come before the open, during which libasound may write its messages.
        routeAlsaMessagesToLog();
        if (auto device = OpenALAudioDevice::open()) {
            Log::info("[Audio] Playing through '" + device->name() + "'.");
            Audio::setDevice(std::move(device));
            return true;
        }
        Log::info("[Audio] No audio device opened; sounds run silently on the null device.");
    } else {
        Log::info("[Audio] Headless: sounds run silently on the null device.");
    }
    Audio::setDevice(nullptr);
    return false;
}

} // namespace engine::desktop

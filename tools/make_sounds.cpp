// Synthesises every sound the game plays into <out-dir> (data/sounds/ by default): short mono
// 22050 Hz 16-bit WAV clips, plus sounds.json listing each key, its file, whether it loops and
// its length. To add a sound, write a maker below and add one line to kSounds.
//
// Everything is computed, nothing random at run time: the same build writes the same bytes.

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Square, Triangle, Saw };

// A mono buffer; loops wrap what runs past their end back to the start so they join seamlessly.
struct Clip {
    std::vector<float> samples;
    bool wraps = false;

    explicit Clip(double seconds, bool loop = false)
        : samples(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), wraps(loop) {}
    size_t size() const { return samples.size(); }
    void add(long i, float v) {
        if (wraps)
            samples[static_cast<size_t>(((i % static_cast<long>(size())) + static_cast<long>(size())) %
                                        static_cast<long>(size()))] += v;
        else if (i >= 0 && i < static_cast<long>(size()))
            samples[static_cast<size_t>(i)] += v;
    }
};

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ / 4294967295.0 * 2.0 - 1.0);
    }

private:
    uint32_t state_;
};

float oscillator(Wave wave, double phase, double duty = 0.5) {
    double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return static_cast<float>(std::sin(2.0 * kPi * p));
    case Wave::Square:
        return p < duty ? 0.8f : -0.8f;
    case Wave::Triangle:
        return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Saw:
        return static_cast<float>(2.0 * p - 1.0) * 0.7f;
    }
    return 0.0f;
}

// Attack, then an exponential fall to about -60 dB over the decay.
float envelope(double t, double attack, double decay) {
    if (t < 0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-6.9 * (t - attack) / std::max(decay, 1e-4)));
}

struct Tone {
    double start = 0;    // seconds
    double length = 0.1; // seconds; the envelope is cut there
    double fromHz = 440;
    double toHz = 440; // exponential glide over the length
    Wave wave = Wave::Sine;
    float amp = 0.5f;
    double attack = 0.003;
    double decay = 0.1;
    double vibratoHz = 0;
    double vibratoDepth = 0; // fraction of the frequency
    double duty = 0.5;
};

void addTone(Clip& clip, const Tone& tone) {
    long n = std::lround(tone.length * kRate);
    long first = std::lround(tone.start * kRate);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = tone.fromHz * std::pow(tone.toHz / tone.fromHz, t / tone.length);
        if (tone.vibratoDepth > 0) f *= 1.0 + tone.vibratoDepth * std::sin(2.0 * kPi * tone.vibratoHz * t);
        phase += f / kRate;
        // A short fade at the cut keeps the end free of clicks.
        float tail = static_cast<float>(std::min(1.0, (n - i) / (0.004 * kRate)));
        clip.add(first + i, oscillator(tone.wave, phase, tone.duty) * tone.amp *
                                envelope(t, tone.attack, tone.decay) * tail);
    }
}

struct Burst {
    double start = 0;
    double length = 0.1;
    float amp = 0.5f;
    double attack = 0.001;
    double decay = 0.08;
    double fromCutoff = 8000; // one-pole low-pass, Hz, swept exponentially
    double toCutoff = 8000;
    double highPass = 0; // Hz; 0 keeps the lows
    uint32_t seed = 1;
};

void addNoise(Clip& clip, const Burst& b) {
    Noise noise(b.seed);
    long n = std::lround(b.length * kRate);
    long first = std::lround(b.start * kRate);
    float low = 0, highState = 0, lastIn = 0;
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double cutoff = b.fromCutoff * std::pow(b.toCutoff / b.fromCutoff, t / b.length);
        float a = static_cast<float>(1.0 - std::exp(-2.0 * kPi * cutoff / kRate));
        low += a * (noise.next() - low);
        float out = low;
        if (b.highPass > 0) {
            float r = static_cast<float>(std::exp(-2.0 * kPi * b.highPass / kRate));
            highState = r * (highState + out - lastIn);
            lastIn = out;
            out = highState;
        }
        float tail = static_cast<float>(std::min(1.0, (n - i) / (0.004 * kRate)));
        clip.add(first + i, out * b.amp * envelope(t, b.attack, b.decay) * tail);
    }
}

void normalise(Clip& clip, float peak) {
    float most = 0;
    for (float s : clip.samples)
        most = std::max(most, std::fabs(s));
    if (most <= 0) return;
    for (float& s : clip.samples)
        s *= peak / most;
}

double midiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// ---- Effects -------------------------------------------------------------------------------

Clip makeTap() {
    Clip c(0.07);
    addTone(c, {.length = 0.07, .fromHz = 1500, .toHz = 900, .amp = 0.6f, .attack = 0.001, .decay = 0.05});
    addNoise(c,
             {.length = 0.01, .amp = 0.3f, .decay = 0.006, .fromCutoff = 6000, .toCutoff = 3000, .seed = 11});
    normalise(c, 0.7f);
    return c;
}

Clip makeButtonClick() {
    Clip c(0.06);
    addTone(c, {.length = 0.05,
                .fromHz = 900,
                .toHz = 700,
                .wave = Wave::Triangle,
                .amp = 0.6f,
                .attack = 0.001,
                .decay = 0.035});
    addTone(c, {.length = 0.02,
                .fromHz = 2200,
                .toHz = 1800,
                .wave = Wave::Square,
                .amp = 0.15f,
                .attack = 0.0005,
                .decay = 0.012});
    normalise(c, 0.7f);
    return c;
}

Clip makeHit() {
    Clip c(0.25);
    addTone(c, {.length = 0.22, .fromHz = 170, .toHz = 45, .amp = 0.9f, .attack = 0.001, .decay = 0.18});
    addNoise(c,
             {.length = 0.14, .amp = 0.7f, .decay = 0.09, .fromCutoff = 5000, .toCutoff = 900, .seed = 21});
    normalise(c, 0.85f);
    return c;
}

Clip makeHitCritical() {
    Clip c(0.5);
    addTone(c, {.length = 0.28, .fromHz = 200, .toHz = 40, .amp = 1.0f, .attack = 0.001, .decay = 0.24});
    addNoise(c,
             {.length = 0.18, .amp = 0.8f, .decay = 0.12, .fromCutoff = 7000, .toCutoff = 1200, .seed = 31});
    addNoise(c, {.start = 0.05,
                 .length = 0.1,
                 .amp = 0.5f,
                 .decay = 0.07,
                 .fromCutoff = 6000,
                 .toCutoff = 2000,
                 .seed = 32});
    // The ring that tells a critical from an ordinary hit.
    addTone(c, {.start = 0.02,
                .length = 0.46,
                .fromHz = 1046.5,
                .toHz = 1046.5,
                .wave = Wave::Square,
                .amp = 0.22f,
                .attack = 0.002,
                .decay = 0.38,
                .duty = 0.3});
    addTone(c, {.start = 0.02,
                .length = 0.46,
                .fromHz = 1568,
                .toHz = 1568,
                .amp = 0.25f,
                .attack = 0.002,
                .decay = 0.3});
    normalise(c, 0.9f);
    return c;
}

Clip makeMiss() {
    Clip c(0.32);
    addNoise(c, {.length = 0.32,
                 .amp = 0.8f,
                 .attack = 0.12,
                 .decay = 0.15,
                 .fromCutoff = 600,
                 .toCutoff = 3500,
                 .highPass = 300,
                 .seed = 41});
    addTone(c, {.length = 0.3, .fromHz = 500, .toHz = 250, .amp = 0.12f, .attack = 0.08, .decay = 0.18});
    normalise(c, 0.6f);
    return c;
}

Clip makeCoin() {
    Clip c(0.38);
    addTone(c, {.length = 0.08,
                .fromHz = 987.8,
                .toHz = 987.8,
                .wave = Wave::Square,
                .amp = 0.5f,
                .attack = 0.001,
                .decay = 1.0,
                .duty = 0.25});
    addTone(c, {.start = 0.075,
                .length = 0.3,
                .fromHz = 1318.5,
                .toHz = 1318.5,
                .wave = Wave::Square,
                .amp = 0.5f,
                .attack = 0.001,
                .decay = 0.28,
                .duty = 0.25});
    normalise(c, 0.7f);
    return c;
}

Clip makePotion() {
    Clip c(0.55);
    // Rising bubbles, then a swallow.
    const double bubbles[] = {380, 460, 420, 560, 520, 660, 760};
    for (int i = 0; i < 7; ++i)
        addTone(c, {.start = i * 0.05,
                    .length = 0.05,
                    .fromHz = bubbles[i],
                    .toHz = bubbles[i] * 1.8,
                    .amp = 0.45f,
                    .attack = 0.004,
                    .decay = 0.04});
    addTone(c, {.start = 0.36,
                .length = 0.18,
                .fromHz = 300,
                .toHz = 900,
                .wave = Wave::Triangle,
                .amp = 0.4f,
                .attack = 0.01,
                .decay = 0.16,
                .vibratoHz = 18,
                .vibratoDepth = 0.04});
    normalise(c, 0.7f);
    return c;
}

Clip makeLevelUp() {
    Clip c(0.85);
    const int notes[] = {72, 76, 79, 84}; // C E G C
    for (int i = 0; i < 4; ++i) {
        bool last = i == 3;
        double hz = midiHz(notes[i]);
        Tone t{.start = i * 0.09,
               .length = last ? 0.5 : 0.1,
               .fromHz = hz,
               .toHz = hz,
               .wave = Wave::Square,
               .amp = 0.3f,
               .attack = 0.002,
               .decay = last ? 0.45 : 0.12,
               .duty = 0.25};
        if (last) {
            t.vibratoHz = 6;
            t.vibratoDepth = 0.01;
        }
        addTone(c, t);
        Tone under = t;
        under.wave = Wave::Triangle;
        under.fromHz = under.toHz = hz / 2;
        under.amp = 0.35f;
        addTone(c, under);
    }
    normalise(c, 0.75f);
    return c;
}

Clip makeEnemyDefeat() {
    Clip c(0.75);
    addTone(c, {.length = 0.6,
                .fromHz = 440,
                .toHz = 55,
                .wave = Wave::Square,
                .amp = 0.4f,
                .attack = 0.002,
                .decay = 0.55,
                .vibratoHz = 30,
                .vibratoDepth = 0.05,
                .duty = 0.4});
    addTone(c, {.length = 0.5, .fromHz = 110, .toHz = 35, .amp = 0.7f, .attack = 0.002, .decay = 0.4});
    addNoise(c, {.length = 0.7,
                 .amp = 0.5f,
                 .attack = 0.01,
                 .decay = 0.5,
                 .fromCutoff = 4000,
                 .toCutoff = 300,
                 .seed = 51});
    normalise(c, 0.85f);
    return c;
}

// ---- Music loops ---------------------------------------------------------------------------

struct Groove {
    double bpm;
    int beats;               // loop length
    std::vector<int> chords; // root note per two beats (MIDI)
    bool minor;
    bool drums;
    int hatsPerBeat;
    uint32_t seed;
};

Clip makeLoop(const Groove& g) {
    double beat = 60.0 / g.bpm;
    Clip c(beat * g.beats, true);
    const int third = g.minor ? 3 : 4;
    for (int b = 0; b < g.beats; ++b) {
        int root = g.chords[static_cast<size_t>(b / 2) % g.chords.size()];
        double at = b * beat;
        // Bass: root and octave in eighths.
        for (int e = 0; e < 2; ++e)
            addTone(c, {.start = at + e * beat / 2,
                        .length = beat / 2,
                        .fromHz = midiHz(root - 12 + e * 12),
                        .toHz = midiHz(root - 12 + e * 12),
                        .wave = Wave::Triangle,
                        .amp = 0.45f,
                        .attack = 0.004,
                        .decay = beat * 0.6});
        // Arpeggio of the chord in sixteenths, an octave up.
        const int arp[] = {0, third, 7, 12};
        for (int s = 0; s < 4; ++s) {
            double hz = midiHz(root + 12 + arp[(b + s) % 4]);
            addTone(c, {.start = at + s * beat / 4,
                        .length = beat / 4,
                        .fromHz = hz,
                        .toHz = hz,
                        .wave = Wave::Square,
                        .amp = 0.12f,
                        .attack = 0.002,
                        .decay = beat * 0.3,
                        .duty = 0.25});
        }
        for (int h = 0; h < g.hatsPerBeat; ++h)
            addNoise(c, {.start = at + h * beat / g.hatsPerBeat,
                         .length = 0.04,
                         .amp = h == 0 ? 0.18f : 0.12f,
                         .decay = 0.025,
                         .fromCutoff = 9000,
                         .toCutoff = 9000,
                         .highPass = 5000,
                         .seed = g.seed + static_cast<uint32_t>(b * 8 + h)});
        if (g.drums) {
            addTone(c, {.start = at,
                        .length = 0.16,
                        .fromHz = 140,
                        .toHz = 45,
                        .amp = 0.8f,
                        .attack = 0.001,
                        .decay = 0.13});
            if (b % 2 == 1)
                addNoise(c, {.start = at,
                             .length = 0.14,
                             .amp = 0.45f,
                             .decay = 0.09,
                             .fromCutoff = 5000,
                             .toCutoff = 2500,
                             .highPass = 600,
                             .seed = g.seed + 500 + static_cast<uint32_t>(b)});
        }
    }
    normalise(c, 0.6f);
    return c;
}

Clip makeMenuLoop() {
    return makeLoop({112, 8, {60, 57, 53, 55}, false, false, 2, 100});
} // C Am F G
Clip makeFightLoop() {
    return makeLoop({150, 8, {57, 57, 53, 55}, true, true, 2, 200});
} // Am Am F G
Clip makeFightFastLoop() {
    return makeLoop({190, 8, {57, 53, 55, 52}, true, true, 4, 300});
} // Am F G Em

// Crackles of a fire over a soft low rumble; wraps so it can loop.
Clip makeCampfireLoop() {
    Clip c(2.0, true);
    addNoise(c, {.start = 0,
                 .length = 2.0,
                 .amp = 0.08f,
                 .attack = 0.001,
                 .decay = 1e9,
                 .fromCutoff = 400,
                 .toCutoff = 400,
                 .seed = 11});
    const double pops[] = {0.07, 0.31, 0.46, 0.72, 0.95, 1.13, 1.38, 1.52, 1.79, 1.91};
    for (int i = 0; i < 10; ++i)
        addNoise(c, {.start = pops[i],
                     .length = 0.04,
                     .amp = 0.35f,
                     .attack = 0.001,
                     .decay = 0.015,
                     .fromCutoff = 6000,
                     .toCutoff = 2500,
                     .highPass = 800,
                     .seed = static_cast<uint32_t>(21 + i)});
    return c;
}

// A shimmering hum under an active potion; whole cycles of every partial, so it loops cleanly.
Clip makeSpecialLoop() {
    Clip c(1.0, true);
    addTone(c, {.start = 0,
                .length = 1.0,
                .fromHz = 220,
                .toHz = 220,
                .wave = Wave::Triangle,
                .amp = 0.25f,
                .attack = 0.0,
                .decay = 1e9,
                .vibratoHz = 4,
                .vibratoDepth = 0.01});
    addTone(c, {.start = 0,
                .length = 1.0,
                .fromHz = 330,
                .toHz = 330,
                .amp = 0.12f,
                .attack = 0.0,
                .decay = 1e9,
                .vibratoHz = 6,
                .vibratoDepth = 0.01});
    return c;
}

struct SoundSpec {
    const char* key; // also the file name, without ".wav"
    bool loop;
    Clip (*make)();
};

const SoundSpec kSounds[] = {
    {"tap", false, makeTap},
    {"button_click", false, makeButtonClick},
    {"hit", false, makeHit},
    {"hit_critical", false, makeHitCritical},
    {"miss", false, makeMiss},
    {"coin", false, makeCoin},
    {"potion", false, makePotion},
    {"level_up", false, makeLevelUp},
    {"enemy_defeat", false, makeEnemyDefeat},
    {"music_menu_loop", true, makeMenuLoop},
    {"music_fight_loop", true, makeFightLoop},
    {"music_fight_fast_loop", true, makeFightFastLoop},
    {"campfire_loop", true, makeCampfireLoop},
    {"special_loop", true, makeSpecialLoop},
};

bool writeWav(const std::filesystem::path& path, const Clip& clip) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        std::fprintf(stderr, "make_sounds: cannot write %s: %s\n", path.string().c_str(),
                     sf_strerror(nullptr));
        return false;
    }
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    sf_count_t frames = static_cast<sf_count_t>(clip.size());
    bool ok = sf_writef_float(file, clip.samples.data(), frames) == frames;
    sf_close(file);
    if (!ok) std::fprintf(stderr, "make_sounds: short write to %s\n", path.string().c_str());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : "data/sounds";
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "make_sounds: cannot create %s: %s\n", out.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::string index = "{\n  \"sounds\": [\n";
    bool ok = true;
    size_t total = 0;
    for (size_t i = 0; i < std::size(kSounds); ++i) {
        const SoundSpec& spec = kSounds[i];
        Clip clip = spec.make();
        std::string file = std::string(spec.key) + ".wav";
        ok = writeWav(out / file, clip) && ok;
        total += clip.size() * 2;
        char line[256];
        std::snprintf(line, sizeof line,
                      "    {\"key\": \"%s\", \"file\": \"%s\", \"loop\": %s, \"length\": %.3f}%s\n", spec.key,
                      file.c_str(), spec.loop ? "true" : "false", static_cast<double>(clip.size()) / kRate,
                      i + 1 < std::size(kSounds) ? "," : "");
        index += line;
    }
    index += "  ]\n}\n";
    std::ofstream(out / "sounds.json") << index;
    std::printf("make_sounds: %zu sounds, %zu KiB of samples, in %s\n", std::size(kSounds), total / 1024,
                out.string().c_str());
    return ok ? 0 : 1;
}

// Synthesises every sound the game plays into <out-dir> (data/sounds/ by default): short mono
// 22050 Hz 16-bit WAV clips, plus sounds.json listing each key, its file, whether it loops and
// its length. To add a sound, write a maker below and add one line to allSounds().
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

// All timing is in seconds until it is multiplied by this rate to give a sample index, and the
// same value goes into the WAV header and the lengths in sounds.json. Changing it keeps pitch and
// duration, but the Nyquist limit moves with it: at 22050 nothing above 11025 Hz can be
// represented.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Square, Triangle, Saw };

// A mono buffer; loops wrap what runs past their end back to the start so they join seamlessly.
struct Clip {
    // Running sum of every layer mixed in so far. Values may pass 1.0 while a maker is adding
    // parts; normalise() brings them back at the end in the makers that call it.
    std::vector<float> samples;
    // Set by makers of looping sounds. It only changes how add() treats indexes outside the
    // buffer; the loop flag written to sounds.json comes separately from SoundSpec.
    bool wraps = false;

    // The buffer starts silent and its length is rounded to the nearest sample, so 0.5 s gives
    // 11025 samples.
    explicit Clip(double seconds, bool loop = false)
        : samples(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), wraps(loop) {}
    size_t size() const { return samples.size(); }
    // Mixes by adding, so the order in which a maker adds its parts barely matters. In a one-shot
    // clip, samples outside the buffer are dropped.
    void add(long i, float v) {
        // C++ keeps the sign of the dividend in %, so the size is added and the remainder taken
        // again: with 5 samples, index -1 gives -1, then 4. The size is the divisor, so a wrapping
        // clip must hold at least one sample. The casts to long stop a negative index from turning
        // into a huge unsigned one.
        if (wraps)
            samples[static_cast<size_t>(((i % static_cast<long>(size())) + static_cast<long>(size())) %
                                        static_cast<long>(size()))] += v;
        else if (i >= 0 && i < static_cast<long>(size()))
            samples[static_cast<size_t>(i)] += v;
    }
};

// A small xorshift generator with its own state, so a given seed yields the same sequence on every
// run and one burst cannot disturb another.
class Noise {
public:
    // Zero would stay zero through every shift and xor, giving a constant output, so a seed of 0
    // becomes 1.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state linearly onto -1 to 1.
        return static_cast<float>(state_ / 4294967295.0 * 2.0 - 1.0);
    }

private:
    uint32_t state_;
};

// The phase is counted in cycles, not radians, and only its fraction is used, so callers can let
// it grow without wrapping it. The duty matters to the square wave alone: at 0.25 the output is
// high for the first quarter of each cycle.
float oscillator(Wave wave, double phase, double duty = 0.5) {
    double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return static_cast<float>(std::sin(2.0 * kPi * p));
    case Wave::Square:
        return p < duty ? 0.8f : -0.8f;
    case Wave::Triangle:
        // Rises from -1 at p = 0 through 0 at 0.25 to 1 at 0.5, then falls back the same way.
        return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Saw:
        return static_cast<float>(2.0 * p - 1.0) * 0.7f;
    }
    // Reached only for a value outside the enumerators; it gives every path a return value.
    return 0.0f;
}

// Attack, then an exponential fall to about -60 dB over the decay.
float envelope(double t, double attack, double decay) {
    // With an attack of 0 the ramp below is never entered, so there is no division by zero and the
    // sound starts at full level. The decay is counted from the end of the attack: with attack
    // 0.003 and decay 0.1, the level at 0.103 s is exp(-6.9), about 0.001. The floor of 1e-4 keeps
    // a zero decay from dividing by zero.
    if (t < 0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-6.9 * (t - attack) / std::max(decay, 1e-4)));
}

// Makers fill this with designated initialisers, which must follow declaration order, so moving a
// field breaks those calls. Fields left out keep the defaults here.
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

// Renders one tone sample by sample and mixes it into the clip. Both frequencies must be above
// zero, because the glide is built on their ratio.
void addTone(Clip& clip, const Tone& tone) {
    long n = std::lround(tone.length * kRate);
    long first = std::lround(tone.start * kRate);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        // The glide covers equal musical intervals in equal times: from 170 to 45 Hz it passes
        // about 87 Hz halfway, the geometric mean, not 107.5. With equal ends the ratio is 1 and
        // the pitch stays put.
        double f = tone.fromHz * std::pow(tone.toHz / tone.fromHz, t / tone.length);
        if (tone.vibratoDepth > 0) f *= 1.0 + tone.vibratoDepth * std::sin(2.0 * kPi * tone.vibratoHz * t);
        // Accumulating the phase keeps the wave continuous while the frequency moves. Computing it
        // as frequency times time would bend the pitch wrongly during glides and vibrato. At 440
        // Hz each sample advances about 0.02 of a cycle.
        phase += f / kRate;
        // A short fade at the cut keeps the end free of clicks.
        float tail = static_cast<float>(std::min(1.0, (n - i) / (0.004 * kRate)));
        // The tail covers the last 0.004 s, about 88 samples, and comes down to roughly 0.011 on
        // the final one. It matters when the decay outlasts the length and the envelope is still
        // high at the cut.
        clip.add(first + i, oscillator(tone.wave, phase, tone.duty) * tone.amp *
                                envelope(t, tone.attack, tone.decay) * tail);
    }
}

// The noise counterpart of Tone, also filled by designated initialisers in declaration order. Two
// bursts with the same seed draw the same random sequence, so layered bursts need different seeds
// to sound independent.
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

// Shapes white noise with a sweeping low-pass, then an optional high-pass, then the envelope. Both
// cutoffs must be above zero for the sweep's ratio to work.
void addNoise(Clip& clip, const Burst& b) {
    Noise noise(b.seed);
    long n = std::lround(b.length * kRate);
    long first = std::lround(b.start * kRate);
    // Filter memory carried from sample to sample; resetting it inside the loop would undo the
    // filtering.
    float low = 0, highState = 0, lastIn = 0;
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double cutoff = b.fromCutoff * std::pow(b.toCutoff / b.fromCutoff, t / b.length);
        // Converts the cutoff to a smoothing factor: 8000 Hz gives about 0.9, so the output nearly
        // follows the noise, while 400 Hz gives about 0.11 and averages over many samples. A low
        // cutoff therefore also makes the burst much quieter than its amp suggests.
        float a = static_cast<float>(1.0 - std::exp(-2.0 * kPi * cutoff / kRate));
        low += a * (noise.next() - low);
        float out = low;
        if (b.highPass > 0) {
            float r = static_cast<float>(std::exp(-2.0 * kPi * b.highPass / kRate));
            // One-pole high-pass: changes in the input pass through while a steady level leaks
            // away by the factor r, about 0.92 at 300 Hz. lastIn must be updated after this line,
            // as the filter needs the previous input.
            highState = r * (highState + out - lastIn);
            lastIn = out;
            out = highState;
        }
        // Same 4 ms closing fade as in addTone().
        float tail = static_cast<float>(std::min(1.0, (n - i) / (0.004 * kRate)));
        clip.add(first + i, out * b.amp * envelope(t, b.attack, b.decay) * tail);
    }
}

// Scales the clip so that its largest absolute sample equals the peak, up or down. In makers that
// end with this call, the amp values only set the balance between layers; the peak given here sets
// the loudness of the file.
void normalise(Clip& clip, float peak) {
    float most = 0;
    for (float s : clip.samples)
        most = std::max(most, std::fabs(s));
    // A silent clip is left alone, since dividing by its peak of zero would fill it with invalid
    // numbers.
    if (most <= 0) return;
    for (float& s : clip.samples)
        s *= peak / most;
}

// Equal temperament around note 69 at 440 Hz, doubling every 12 notes: 57 gives 220 Hz and 72
// about 523 Hz.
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

// The 2200 Hz layer lasts only the first 20 ms and sits at a quarter of the body's amp, so it
// sharpens the onset without being heard as a second note.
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

// The thump is a sine falling from 170 to 45 Hz; the noise darkens along with it and ends sooner,
// leaving the low tail alone.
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
    // A second, weaker burst 50 ms after the first. Its own seed keeps it from repeating the first
    // burst's noise.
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
    // A plain sine a fifth above the square ring, 1568 against 1046.5 Hz. Both rings end at 0.48
    // s, just inside the 0.5 s clip.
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

// The long 0.12 s attack and the cutoff rising from 600 to 3500 Hz make the noise swell and
// brighten instead of striking, and the high-pass removes any thud.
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

// Two notes a fourth apart. The first has a decay of 1.0 s but is cut at 0.08 s, so it is still at
// more than half its level when the second enters at 0.075 s; the 5 ms overlap hides the join.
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
    // Each bubble glides up to 1.8 times its start, the first from 380 to 684 Hz. They follow end
    // to end and finish at 0.35 s, just before the swallow at 0.36 s. The count is written out, so
    // it must change together with the array.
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
        // Notes start every 0.09 s and last 0.1 s, so each runs slightly into the next. The final
        // one starts at 0.27 s and rings for 0.5 s, which fits the 0.85 s clip.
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
        // The copy keeps the timing, decay and any vibrato of the lead, so the triangle an octave
        // below stays locked to it.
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
    // Falls three octaves, from 440 to 55 Hz, while a 30 Hz vibrato of 5 percent roughens the
    // pitch. The sine and the noise below fill in the low end and the rumble.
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
    // The loops below fill this struct by position, so the field order is part of each call.
    double bpm;
    // Beats are rendered one by one from zero, and with the tempo this fixes the clip length: 8
    // beats at 150 bpm last 3.2 s.
    int beats;               // loop length
    // Must not be empty, since its size is used as a divisor. A list shorter than the loop needs
    // starts again from the front.
    std::vector<int> chords; // root note per two beats (MIDI)
    bool minor;
    bool drums;
    // Zero leaves the hats out. Values above 8 would make neighbouring beats share noise seeds,
    // see makeLoop().
    int hatsPerBeat;
    uint32_t seed;
};

// Builds the whole loop beat by beat: bass, arpeggio, hats and, if asked for, drums, all timed
// from the start of the beat. The clip is created as wrapping, so a sample that rounding pushes
// past the end lands at the start instead of being lost.
Clip makeLoop(const Groove& g) {
    double beat = 60.0 / g.bpm;
    Clip c(beat * g.beats, true);
    const int third = g.minor ? 3 : 4;
    for (int b = 0; b < g.beats; ++b) {
        // Integer division holds each root for two beats: beats 0 and 1 use chord 0, beats 6 and 7
        // use chord 3.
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
        // The beat number shifts the starting step, so the pattern rotates: beat 0 plays offsets
        // 0, third, 7, 12, and beat 1 plays third, 7, 12, 0.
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
        // The first hat of a beat is louder and marks the pulse. The seed b * 8 + h gives every
        // hat its own noise, so they do not sound like one repeated sample.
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
            // The snare-like noise falls on every second beat, over the kick that sounds on all of
            // them. The offset of 500 keeps its seeds clear of the hats' seeds in loops of this
            // length.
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
    // A decay of 1e9 s makes the exponential practically 1, which holds the bed at one level for
    // the whole loop instead of letting it die away.
    addNoise(c, {.start = 0,
                 .length = 2.0,
                 .amp = 0.08f,
                 .attack = 0.001,
                 .decay = 1e9,
                 .fromCutoff = 400,
                 .toCutoff = 400,
                 .seed = 11});
    const double pops[] = {0.07, 0.31, 0.46, 0.72, 0.95, 1.13, 1.38, 1.52, 1.79, 1.91};
    // The pops are spaced unevenly so no rhythm is heard, and the last ends at 1.95 s, inside the
    // loop. Each has its own seed, 21 to 30.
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
    // No normalising here, so the amp values above set the real loudness and keep the loop in the
    // background.
    return c;
}

// A shimmering hum under an active potion; whole cycles of every partial, so it loops cleanly.
Clip makeSpecialLoop() {
    Clip c(1.0, true);
    // Attack 0 and the huge decay hold both tones at a steady level. They are a fifth apart, 220
    // and 330 Hz, and wobble at different rates, 4 and 6 Hz, which makes the hum shimmer.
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
    // Left at its own level: the two amps add up to at most 0.37.
    return c;
}

// ---- Voices ----------------------------------------------------------------------------------
// Not speech: a buzzing source (the "vocal cords") through two band-pass resonators (the first
// two formants of a vowel) that glide between vowels, cut into short syllables. Each creature
// gets its own pitch, formant scale, breathiness and wobble.

struct Formants {
    double f1, f2;
};
// The values index kVowels, so both lists must keep the same order.
enum Vowel { VA, VE, VI, VO, VU };
constexpr Formants kVowels[] = {{800, 1250}, {500, 1850}, {320, 2300}, {520, 900}, {340, 760}};

// A two-pole band-pass filter whose centre can move every sample.
class Resonator {
public:
    // Standard second-order band-pass with a gain of 1 at its centre; a higher q gives a narrower
    // band. The coefficients are worked out anew on each call, while the history stays, which lets
    // the centre glide. Each instance serves one formant of one signal, and q must be above zero.
    float run(float in, double hz, double q) {
        // The centre is capped at 0.45 of the sample rate, 9922.5 Hz. Near half the rate sin(w)
        // approaches zero, and beyond it alpha would turn negative and the filter would blow up.
        double w = 2 * kPi * std::min(hz, kRate * 0.45) / kRate;
        double alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        double out = (alpha * in - alpha * x2_ + 2 * std::cos(w) * y1_ - (1 - alpha) * y2_) / a0;
        // The older values must be shifted before the newer ones are overwritten, or both history
        // slots would hold the same sample.
        x2_ = x1_;
        x1_ = in;
        y2_ = y1_;
        y1_ = out;
        return static_cast<float>(out);
    }

private:
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The creature tables fill this by position, so the order of the fields matters. The last three
// default to a steady, clear voice.
struct VoiceTone {
    double pitch;        // Hz of the source
    double formantScale; // small creatures > 1
    double breath;       // 0..1 noise in the source
    double wobbleHz = 0; // pitch vibrato
    double wobble = 0;   // fraction
    double rasp = 0;     // 0..1 sub-harmonic growl
};

struct Syllable {
    double start, length;
    double fromPitch, toPitch; // times the voice's pitch
    Vowel from, to;
    float amp = 1.0f;
};

// Renders one syllable: a pulse source with optional growl and breath noise goes through three
// resonators in parallel, then through a short envelope into the clip. Source and filters start
// fresh each time, so no syllable depends on the one before it.
void addSyllable(Clip& clip, const VoiceTone& v, const Syllable& s, uint32_t seed) {
    Noise noise(seed);
    Resonator r1, r2, r3;
    long n = std::lround(s.length * kRate);
    long first = std::lround(s.start * kRate);
    double phase = 0, sub = 0;
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate, u = t / s.length;
        // The pitch moves linearly here, unlike the exponential glide in addTone().
        double f = v.pitch * (s.fromPitch + (s.toPitch - s.fromPitch) * u);
        if (v.wobble > 0) f *= 1.0 + v.wobble * std::sin(2 * kPi * v.wobbleHz * t);
        phase += f / kRate;
        // Runs at half the pitch, so the growl lies an octave below the voice.
        sub += f / 2 / kRate;
        // Only the first 35 percent of each cycle carries the half-sine pulse; the rest is flat.
        // The mean of that shape is 0.35 * 2 / pi, about 0.22, so subtracting 0.22 removes nearly
        // all of the constant offset.
        double p = phase - std::floor(phase);
        // A rounded pulse: bright enough to carry formants, soft enough to be cute.
        float src = static_cast<float>((p < 0.35 ? std::sin(kPi * p / 0.35) : 0.0) - 0.22);
        if (v.rasp > 0) src += static_cast<float>(v.rasp * ((sub - std::floor(sub)) < 0.5 ? 0.3 : -0.3));
        // Crossfades from pulse to noise: a breath of 0.3 leaves 0.7 of the pulse and adds noise
        // at 0.24.
        src = static_cast<float>(src * (1 - v.breath) + noise.next() * v.breath * 0.8);
        const Formants& a = kVowels[s.from];
        const Formants& b = kVowels[s.to];
        // Smoothstep easing: the vowel lingers at both ends and moves fastest in the middle. A
        // quarter of the way through, e is only about 0.16; halfway it is 0.5.
        double e = u * u * (3 - 2 * u);
        // Halfway from VA to VE the first formant is 650 Hz, and a scale of 1.7 lifts it to 1105
        // Hz. Scaling the formants apart from the pitch changes the apparent size of the creature.
        double f1 = (a.f1 + (b.f1 - a.f1) * e) * v.formantScale;
        double f2 = (a.f2 + (b.f2 - a.f2) * e) * v.formantScale;
        // The third resonator stays at a fixed centre for the voice and adds a little brightness
        // whatever the vowel. The weights fall from 1 to 0.6 to 0.15, so the lower formants
        // dominate.
        float out =
            r1.run(src, f1, 6) + 0.6f * r2.run(src, f2, 9) + 0.15f * r3.run(src, 2900 * v.formantScale, 10);
        // Rises over 12 ms and falls over the last 50 ms, starting from zero. A syllable of 0.08 s
        // is thus at full level only from 12 to 30 ms.
        double env = std::min(1.0, t / 0.012) * std::min(1.0, (s.length - t) / 0.05);
        clip.add(first + i, out * s.amp * static_cast<float>(env));
    }
}

enum class Line { Call, Attack, Death };

// Builds a line from syllables whose noise seeds are small offsets from the given seed. The case
// blocks need their braces, because each declares its own clip and a jump may not skip an
// initialisation.
Clip makeVoice(const VoiceTone& v, Line line, uint32_t seed) {
    switch (line) {
    case Line::Call: {
        // Two or three bouncy syllables: an entrance, and (faster, higher) a taunt.
        Clip c(0.5);
        addSyllable(c, v, {0.0, 0.13, 1.0, 1.25, VA, VE, 0.8f}, seed);
        addSyllable(c, v, {0.15, 0.12, 1.2, 1.0, VE, VO, 0.9f}, seed + 1);
        addSyllable(c, v, {0.3, 0.18, 1.15, 1.45, VO, VA, 1.0f}, seed + 2);
        normalise(c, 0.75f);
        return c;
    }
    case Line::Attack: {
        Clip c(0.3);
        addSyllable(c, v, {0.0, 0.08, 1.3, 1.5, VE, VA, 0.8f}, seed);
        // Starts exactly where the first syllable ends, at a slightly higher pitch than it ended
        // on, so the two run together as one shout.
        addSyllable(c, v, {0.08, 0.2, 1.55, 1.0, VA, VA, 1.0f}, seed + 1);
        addNoise(c, {.length = 0.06,
                     .amp = 0.25f,
                     .decay = 0.04,
                     .fromCutoff = 4000,
                     .toCutoff = 1500,
                     .seed = seed + 9});
        normalise(c, 0.8f);
        return c;
    }
    case Line::Death:
        break;
    }
    Clip c(0.6);
    // The fall from 1.35 to 0.55 of the pitch gets a wobble of at least 9 Hz and 5 percent, while
    // stronger wobbles are kept. For the skeleton, 20 Hz stays and 0.04 becomes 0.05.
    VoiceTone shaky = v;
    shaky.wobbleHz = std::max(v.wobbleHz, 9.0);
    shaky.wobble = std::max(v.wobble, 0.05);
    addSyllable(c, shaky, {0.0, 0.58, 1.35, 0.55, VA, VU, 1.0f}, seed);
    normalise(c, 0.75f);
    return c;
}

// The type becomes part of the sound key and the file name, so renaming one renames its sounds.
struct Creature {
    const char* type;
    VoiceTone tone;
};

// Values run in the order of VoiceTone: pitch, formant scale, breath, wobble rate, wobble depth,
// rasp. allSounds() hands out seeds by position, so inserting an entry changes the noise of all
// later ones, heroes included; appending here still shifts the heroes.
const Creature kEnemies[] = {
    {"dummy", {120, 0.85, 0.15, 3, 0.02, 0.2}},    {"bat", {620, 1.7, 0.08, 0, 0, 0}},
    {"slime", {210, 0.8, 0.1, 13, 0.08, 0}},       {"thief", {190, 1.05, 0.18, 0, 0, 0}},
    {"goblin", {270, 1.25, 0.3, 0, 0, 0.3}},       {"mushroom", {340, 1.35, 0.05, 5, 0.02, 0}},
    {"skeleton", {160, 1.0, 0.25, 20, 0.04, 0.2}}, {"ghost", {280, 0.95, 0.35, 6, 0.07, 0}},
    {"wolf", {210, 0.95, 0.35, 0, 0, 0.45}},       {"golem", {75, 0.62, 0.2, 0, 0, 0.5}},
    {"dragon", {95, 0.72, 0.45, 0, 0, 0.6}},
};

const Creature kHeroes[] = {
    {"knight", {150, 1.0, 0.1, 0, 0, 0}},     {"ranger", {205, 1.1, 0.1, 0, 0, 0}},
    {"mage", {135, 0.95, 0.15, 0, 0, 0}},     {"rogue", {175, 1.05, 0.15, 0, 0, 0}},
    {"viking", {110, 0.9, 0.15, 0, 0, 0.15}}, {"monk", {165, 1.0, 0.08, 0, 0, 0}},
};

// ---- Stings and ambience ---------------------------------------------------------------------

// An award sting that grows with the award: more notes, a higher top and a shimmer.
Clip makeAward(int size) {
    // The zeros only pad the shorter rows; count stops before them. The size picks a row and must
    // be 0, 1 or 2.
    const int notes[][6] = {{72, 79, 0, 0, 0, 0}, {67, 72, 76, 79, 0, 0}, {67, 72, 76, 79, 84, 88}};
    Clip c(size == 0 ? 0.6 : size == 1 ? 0.85 : 1.2);
    int count = size == 0 ? 2 : size == 1 ? 4 : 6;
    for (int i = 0; i < count; ++i) {
        double hz = midiHz(notes[size][i]);
        bool last = i == count - 1;
        addTone(c, {.start = i * 0.08,
                    .length = last ? 0.5 : 0.14,
                    .fromHz = hz,
                    .toHz = hz,
                    .wave = Wave::Square,
                    .amp = 0.25f,
                    .attack = 0.002,
                    .decay = last ? 0.45 : 0.12,
                    .duty = 0.25});
        // A sine an octave above each note adds sparkle without raising the square wave's level.
        addTone(c, {.start = i * 0.08,
                    .length = last ? 0.5 : 0.14,
                    .fromHz = hz * 2,
                    .toHz = hz * 2,
                    .amp = 0.15f,
                    .attack = 0.002,
                    .decay = last ? 0.35 : 0.1});
    }
    // The shimmer runs twice through notes 96, 98, 100 and 102 and ends at 1.02 s, within the 1.2
    // s of the big award.
    if (size == 2)
        for (int i = 0; i < 8; ++i)
            addTone(c, {.start = 0.5 + i * 0.06,
                        .length = 0.1,
                        .fromHz = midiHz(96 + (i % 4) * 2),
                        .toHz = midiHz(96 + (i % 4) * 2),
                        .amp = 0.1f,
                        .attack = 0.001,
                        .decay = 0.08});
    normalise(c, 0.75f);
    return c;
}

Clip makeZap() {
    Clip c(0.45);
    addNoise(c, {.length = 0.4,
                 .amp = 0.8f,
                 .attack = 0.002,
                 .decay = 0.25,
                 .fromCutoff = 9000,
                 .toCutoff = 1500,
                 .highPass = 800,
                 .seed = 61});
    // The 60 Hz vibrato swings the pitch by 20 percent, which is fast and wide enough to be heard
    // as a buzz rather than a wobble while the saw drops from 1800 to 120 Hz.
    addTone(c, {.length = 0.35,
                .fromHz = 1800,
                .toHz = 120,
                .wave = Wave::Saw,
                .amp = 0.4f,
                .attack = 0.001,
                .decay = 0.25,
                .vibratoHz = 60,
                .vibratoDepth = 0.2});
    normalise(c, 0.8f);
    return c;
}

Clip makeFreeze() {
    Clip c(0.6);
    // Steps of 5 modulo 12 scatter the notes over one octave without repeating any: offsets 0, 5,
    // 10, 3, 8, 1, 6, 11, 4. Each lasts 0.12 s and they start 0.045 s apart, so up to three ring
    // together.
    for (int i = 0; i < 9; ++i)
        addTone(c, {.start = i * 0.045,
                    .length = 0.12,
                    .fromHz = midiHz(88 + (i * 5) % 12),
                    .toHz = midiHz(88 + (i * 5) % 12),
                    .wave = Wave::Triangle,
                    .amp = 0.35f,
                    .attack = 0.001,
                    .decay = 0.08});
    addNoise(c, {.length = 0.55,
                 .amp = 0.3f,
                 .attack = 0.05,
                 .decay = 0.3,
                 .fromCutoff = 7000,
                 .toCutoff = 4000,
                 .highPass = 3000,
                 .seed = 71});
    normalise(c, 0.7f);
    return c;
}

Clip makeRise(double fromHz, double toHz, Wave wave, uint32_t seed) {
    Clip c(0.5);
    addTone(c, {.length = 0.45,
                .fromHz = fromHz,
                .toHz = toHz,
                .wave = wave,
                .amp = 0.5f,
                .attack = 0.02,
                .decay = 0.5,
                .vibratoHz = 14,
                .vibratoDepth = 0.03});
    // Both ends are scaled by 1.5, so this layer stays a fifth above the main tone during the
    // whole glide.
    addTone(c, {.length = 0.45,
                .fromHz = fromHz * 1.5,
                .toHz = toHz * 1.5,
                .amp = 0.25f,
                .attack = 0.02,
                .decay = 0.5});
    addNoise(c, {.length = 0.3,
                 .amp = 0.15f,
                 .attack = 0.05,
                 .decay = 0.2,
                 .fromCutoff = 3000,
                 .toCutoff = 8000,
                 .highPass = 1000,
                 .seed = seed});
    normalise(c, 0.7f);
    return c;
}

Clip makeFanfare() {
    Clip c(1.4);
    const int melody[] = {67, 67, 67, 72, 76, 79};
    const double at[] = {0, 0.12, 0.24, 0.36, 0.6, 0.84};
    // melody and at are read in parallel and must stay the same length as this count. The last
    // note starts at 0.84 s and lasts 0.55 s, so it ends at 1.39 s in a 1.4 s clip.
    for (int i = 0; i < 6; ++i) {
        double hz = midiHz(melody[i]);
        double len = i == 5 ? 0.55 : 0.2;
        addTone(c, {.start = at[i],
                    .length = len,
                    .fromHz = hz,
                    .toHz = hz,
                    .wave = Wave::Saw,
                    .amp = 0.3f,
                    .attack = 0.01,
                    .decay = len,
                    .vibratoHz = 5,
                    .vibratoDepth = i == 5 ? 0.01 : 0});
        addTone(c, {.start = at[i],
                    .length = len,
                    .fromHz = hz / 2,
                    .toHz = hz / 2,
                    .wave = Wave::Triangle,
                    .amp = 0.3f,
                    .attack = 0.01,
                    .decay = len});
    }
    normalise(c, 0.75f);
    return c;
}

Clip makeGameOver() {
    Clip c(1.3);
    const int melody[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        double hz = midiHz(melody[i]);
        bool last = i == 3;
        // The melody sinks one semitone per note. The last note slides down by about another
        // semitone, a factor of 0.94, with a slow vibrato that the others do not have.
        addTone(c, {.start = i * 0.28,
                    .length = last ? 0.6 : 0.26,
                    .fromHz = hz,
                    .toHz = last ? hz * 0.94 : hz,
                    .wave = Wave::Square,
                    .amp = 0.28f,
                    .attack = 0.01,
                    .decay = last ? 0.6 : 0.3,
                    .vibratoHz = last ? 6.0 : 0.0,
                    .vibratoDepth = last ? 0.02 : 0.0,
                    .duty = 0.4});
    }
    normalise(c, 0.7f);
    return c;
}

Clip makeDispense() {
    Clip c(0.7);
    // Six clicks 70 ms apart end at 0.38 s; the rising tone follows at 0.45 s. Separate seeds make
    // each click slightly different.
    for (int i = 0; i < 6; ++i)
        addNoise(c, {.start = i * 0.07,
                     .length = 0.03,
                     .amp = 0.5f,
                     .decay = 0.02,
                     .fromCutoff = 5000,
                     .toCutoff = 2000,
                     .highPass = 500,
                     .seed = static_cast<uint32_t>(81 + i)});
    addTone(c, {.start = 0.45,
                .length = 0.22,
                .fromHz = 300,
                .toHz = 900,
                .wave = Wave::Triangle,
                .amp = 0.5f,
                .attack = 0.005,
                .decay = 0.2});
    normalise(c, 0.7f);
    return c;
}

// Ambience loops: whole-loop noise beds with a few events, wrapping so they join seamlessly.
Clip makeAmbient(int kind) {
    // The kind selects an entry in both tables below, so it must lie between 0 and 3.
    Clip c(3.0, true);
    const double bedCutoff[] = {900, 500, 1800, 1200};
    const float bedAmp[] = {0.05f, 0.06f, 0.12f, 0.1f};
    addNoise(c, {.length = 3.0,
                 .amp = bedAmp[kind],
                 .attack = 0.001,
                 .decay = 1e9,
                 .fromCutoff = bedCutoff[kind],
                 .toCutoff = bedCutoff[kind],
                 .highPass = kind == 2 ? 300.0 : 0.0,
                 .seed = static_cast<uint32_t>(91 + kind)});
    if (kind == 0) // forest: two birds
        for (int i = 0; i < 5; ++i) {
            // The extra 0.12 s on odd turns breaks up the even spacing: calls come at 0.3, 0.97,
            // 1.4, 2.07 and 2.5 s. The pitch cycles through 2400, 2800 and 3200 Hz, and every call
            // is an upward chirp answered by a downward one.
            double at = 0.3 + i * 0.55 + (i % 2) * 0.12;
            double hz = 2400 + (i % 3) * 400;
            addTone(c, {.start = at,
                        .length = 0.09,
                        .fromHz = hz,
                        .toHz = hz * 1.35,
                        .amp = 0.12f,
                        .attack = 0.005,
                        .decay = 0.07});
            addTone(c, {.start = at + 0.11,
                        .length = 0.08,
                        .fromHz = hz * 1.3,
                        .toHz = hz * 0.95,
                        .amp = 0.1f,
                        .attack = 0.005,
                        .decay = 0.06});
        }
    if (kind == 1) // cave: drips
        for (double at : {0.4, 1.35, 2.2})
            addTone(c, {.start = at,
                        .length = 0.12,
                        .fromHz = 900,
                        .toHz = 1700,
                        .amp = 0.2f,
                        .attack = 0.001,
                        .decay = 0.09});
    if (kind == 2) // snow: a gust
        addNoise(c, {.start = 0.8,
                     .length = 1.6,
                     .amp = 0.12f,
                     .attack = 0.6,
                     .decay = 0.8,
                     .fromCutoff = 600,
                     .toCutoff = 2400,
                     .highPass = 400,
                     .seed = 97});
    if (kind == 3) // desert: a low wind and a rattle
        addNoise(c, {.start = 1.6,
                     .length = 0.25,
                     .amp = 0.12f,
                     .attack = 0.01,
                     .decay = 0.2,
                     .fromCutoff = 7000,
                     .toCutoff = 5000,
                     .highPass = 3000,
                     .seed = 98});
    // Not normalised, so the beds stay as quiet as their amps make them.
    return c;
}

struct SoundSpec {
    // Written into sounds.json without escaping, so it must not contain quotes or backslashes.
    std::string key; // also the file name, without ".wav"
    // Goes into sounds.json only. It has to agree with the wrap setting the maker gives its Clip.
    bool loop;
    // Called by main() when the sound's turn comes, so only one clip is held in memory at a time.
    std::function<Clip()> make;
};

std::vector<SoundSpec> allSounds() {
    std::vector<SoundSpec> list = {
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
        {"award_small", false, [] { return makeAward(0); }},
        {"award_medium", false, [] { return makeAward(1); }},
        {"award_big", false, [] { return makeAward(2); }},
        {"zap", false, makeZap},
        {"freeze", false, makeFreeze},
        {"shield_up", false, [] { return makeRise(330, 660, Wave::Triangle, 101); }},
        {"power_up", false, [] { return makeRise(180, 540, Wave::Square, 102); }},
        {"fanfare", false, makeFanfare},
        {"game_over", false, makeGameOver},
        {"dispense", false, makeDispense},
        {"ambient_forest_loop", true, [] { return makeAmbient(0); }},
        {"ambient_cave_loop", true, [] { return makeAmbient(1); }},
        {"ambient_snow_loop", true, [] { return makeAmbient(2); }},
        {"ambient_desert_loop", true, [] { return makeAmbient(3); }},
    };
    uint32_t seed = 1000;
    for (const Creature& e : kEnemies) {
        // The lambdas run after this function has returned, so they capture copies. Capturing seed
        // by reference would leave them pointing at a local variable that is gone.
        const VoiceTone tone = e.tone;
        const std::string base = std::string("vo_") + e.type;
        list.push_back({base + "_call", false, [tone, seed] { return makeVoice(tone, Line::Call, seed); }});
        list.push_back(
            {base + "_attack", false, [tone, seed] { return makeVoice(tone, Line::Attack, seed + 10); }});
        list.push_back(
            {base + "_death", false, [tone, seed] { return makeVoice(tone, Line::Death, seed + 20); }});
        // A voice uses offsets up to 20 from its seed, so steps of 100 keep the creatures' noise
        // apart.
        seed += 100;
    }
    // Heroes get no call line, and their seeds carry on where the enemies' stop: after 11 enemies
    // the first hero starts at 2100.
    for (const Creature& h : kHeroes) {
        const VoiceTone tone = h.tone;
        const std::string base = std::string("vo_hero_") + h.type;
        list.push_back(
            {base + "_attack", false, [tone, seed] { return makeVoice(tone, Line::Attack, seed); }});
        list.push_back(
            {base + "_death", false, [tone, seed] { return makeVoice(tone, Line::Death, seed + 20); }});
        seed += 100;
    }
    return list;
}

// Writes the clip as 16-bit mono and returns false after printing the reason if the file cannot be
// opened or not all samples are accepted.
bool writeWav(const std::filesystem::path& path, const Clip& clip) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
    // With no handle to ask, passing null to sf_strerror() returns the error of the failed open.
    if (file == nullptr) {
        std::fprintf(stderr, "make_sounds: cannot write %s: %s\n", path.string().c_str(),
                     sf_strerror(nullptr));
        return false;
    }
    // Makes float samples beyond full scale saturate when converted to 16 bits, instead of
    // wrapping round to the opposite sign.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    sf_count_t frames = static_cast<sf_count_t>(clip.size());
    // A frame is one sample per channel, so in mono the frame count equals the sample count.
    bool ok = sf_writef_float(file, clip.samples.data(), frames) == frames;
    sf_close(file);
    if (!ok) std::fprintf(stderr, "make_sounds: short write to %s\n", path.string().c_str());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : "data/sounds";
    std::error_code ec;
    // A directory that already exists is not an error here, so repeated runs write over the
    // earlier output.
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "make_sounds: cannot create %s: %s\n", out.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::string index = "{\n  \"sounds\": [\n";
    bool ok = true;
    size_t total = 0;
    const std::vector<SoundSpec> sounds = allSounds();
    for (size_t i = 0; i < sounds.size(); ++i) {
        const SoundSpec& spec = sounds[i];
        Clip clip = spec.make();
        std::string file = spec.key + ".wav";
        // The write stands before ok in the condition so that it always runs. The other way round,
        // one failure would skip every later file.
        ok = writeWav(out / file, clip) && ok;
        // Two bytes for each 16-bit sample; headers are not counted.
        total += clip.size() * 2;
        char line[256];
        // The length comes from the rendered sample count, so it matches the file even after
        // rounding. The comma is left off the last entry because JSON does not allow a trailing
        // one. The buffer limits a line to 255 characters, and the key appears twice in it, so
        // keys must stay short.
        std::snprintf(line, sizeof line,
                      "    {\"key\": \"%s\", \"file\": \"%s\", \"loop\": %s, \"length\": %.3f}%s\n",
                      spec.key.c_str(), file.c_str(), spec.loop ? "true" : "false",
                      static_cast<double>(clip.size()) / kRate, i + 1 < sounds.size() ? "," : "");
        index += line;
    }
    index += "  ]\n}\n";
    std::ofstream(out / "sounds.json") << index;
    std::printf("make_sounds: %zu sounds, %zu KiB of samples, in %s\n", sounds.size(), total / 1024,
                out.string().c_str());
    // A failed sound does not stop the run, but it makes the exit code 1 so that a calling script
    // can notice.
    return ok ? 0 : 1;
}

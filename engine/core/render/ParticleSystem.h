#pragma once
// A particle emitter and its renderer in one component. Particles start from a shape, move
// with their start speed under gravity and fade and shrink by curves over their life. Emission
// runs for `duration` seconds (again and again when looping) at a steady rate plus bursts.
// play/stop/clear reach the particle systems below it too unless asked otherwise.
//
// The random draws come from the system's own generator, seeded from randomSeed (or, with an
// automatic seed, from the engine's Random when playing starts), so a seeded run repeats exactly.

#include "engine/core/AnimationCurve.h"
#include "engine/core/render/Gradient.h"
#include "engine/core/render/Mesh.h"
#include "engine/core/render/SceneRenderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Picture;

// A constant, or uniform between two constants.
struct MinMax {
    float min = 0;
    float max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}
    MinMax(float a, float b) : min(a), max(b) {}
};

struct ParticleBurst {
    float time = 0;
    int minCount = 10;
    int maxCount = 10;
    int cycleCount = 1; // 0: every repeatInterval for as long as the system emits
    float repeatInterval = 0.01f;
    float probability = 1;
};

enum class ParticleShape { Point, Circle, Cone, Box, Edge, MeshEdge, MeshVertex };
enum class SimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float lifetime = 1;
    float remaining = 1;
    float startSize = 1;
    float rotation = 0; // degrees
    float angularVelocity = 0;
    Color startColor = Color::white;
};

class ParticleSystem : public SceneRenderer {
public:
    struct Main {
        float duration = 5;
        bool loop = true;
        float startDelay = 0;
        MinMax startLifetime{5};
        MinMax startSpeed{5};
        MinMax startSize{1};
        MinMax startRotation{0};
        Color startColor = Color::white;
        Color startColorMax = Color::white; // random between the two when they differ
        float gravityModifier = 0;          // times 9.81 world units per second squared, downwards
        SimulationSpace space = SimulationSpace::Local;
        bool playOnAwake = true;
        int maxParticles = 1000;
        float simulationSpeed = 1;
        bool useUnscaledTime = false;
    } main;

    struct Emission {
        bool enabled = true;
        float rateOverTime = 10;
        std::vector<ParticleBurst> bursts;
    } emission;

    struct Shape {
        bool enabled = true;
        ParticleShape type = ParticleShape::Cone;
        float radius = 1;
        float radiusThickness = 1; // 0: from the rim only, 1: from the whole area
        float angle = 25;          // cone half-angle, degrees
        Vector2 boxSize{1, 1};
        std::shared_ptr<Mesh> mesh; // MeshEdge and MeshVertex, in the system's local space
        float randomDirectionAmount = 0;
    } shape;

    struct SizeOverLifetime {
        bool enabled = false;
        AnimationCurve curve; // multiplier over the normalised age
    } sizeOverLifetime;

    struct ColorOverLifetime {
        bool enabled = false;
        Gradient gradient; // multiplier over the normalised age
    } colorOverLifetime;

    struct RotationOverLifetime {
        bool enabled = false;
        MinMax angularVelocity{0}; // degrees per second
    } rotationOverLifetime;

    // What each particle looks like: the picture, or a round dot of its colour.
    std::shared_ptr<Picture> picture;
    BlendMode blend = BlendMode::Alpha;

    uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;

    void play(bool withChildren = true);
    void stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void pause(bool withChildren = true);
    void clear(bool withChildren = true);
    // Emits particles now, playing or not.
    void emit(int count);
    // Advances the simulation by t seconds (in steps of at most 1/30 s).
    void simulate(float t, bool withChildren = true, bool restart = true);

    // A system that plays on awake starts with its first frame, so settings made right after
    // adding it (seed included) apply; until then it counts as playing.
    bool isPlaying() const { return (playing_ && !paused_) || playPending_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return emitting_ || playPending_; }
    // Emitting or with live particles (in this system or, by default, one below it).
    bool isAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void onEnable() override;
    void lateUpdate() override;
    void draw(DrawContext& context) override;

private:
    std::vector<ParticleSystem*> family(bool withChildren);
    void step(float dt);
    void emitOne();
    float random01();
    float sample(const MinMax& m) { return m.min + (m.max - m.min) * random01(); }
    void reseed();

    std::vector<Particle> particles_;
    std::vector<int> burstCycles_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    uint32_t rng_ = 1;
    float time_ = 0;
    float delayLeft_ = 0;
    float emitCarry_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool playedOnEnable_ = false;
    bool playPending_ = false;
};

} // namespace engine

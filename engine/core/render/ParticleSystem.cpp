/*
 * Simulates particles on the CPU and draws them as one batch of triangles. lateUpdate starts a
 * pending play, then passes the frame time to step, which ages and moves the live particles before
 * emitOne adds new ones; draw only reads the result. The control methods mostly flip flags that
 * step obeys: playing_ lasts until the final particle of a stopped system dies, emitting_ covers
 * the emission period, and paused_ freezes both. Random choices share one generator, so the order
 * of draws decides what a seed produces.
 */
#include "engine/core/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/PlaneRotation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

} // namespace

std::vector<ParticleSystem*> ParticleSystem::family(bool withChildren) {
    if (!withChildren) return {this};
    return getComponentsInChildren<ParticleSystem>();
}

float ParticleSystem::random01() {
    // xorshift32: small, fast and the same everywhere
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 makes both 0 and 1 possible
    // results. Callers that turn this into an index must allow for 1.
    return static_cast<float>(rng_ >> 8) / 16777215.0f;
}

void ParticleSystem::reseed() {
    uint32_t seed = useAutoRandomSeed ? Random::nextUInt() : randomSeed;
    rng_ = seed * 2654435761u + 0x9E3779B9u;
    // Xorshift never leaves zero, so a zero state would make every later draw 0.
    if (rng_ == 0) rng_ = 0x6D2B79F5u;
}

void ParticleSystem::play(bool withChildren) {
    for (ParticleSystem* p : family(withChildren)) {
        p->playPending_ = false;
        // Resuming keeps the clock, the random state and the burst counts; only a fresh start
        // resets them.
        if (p->paused_) {
            p->paused_ = false;
            continue;
        }
        // A system that is still emitting is left alone, but one that has stopped emitting
        // restarts even while old particles live on.
        if (p->playing_ && p->emitting_) continue;
        p->reseed();
        p->playing_ = true;
        p->emitting_ = true;
        p->time_ = 0;
        p->emitCarry_ = 0;
        p->delayLeft_ = std::max(0.0f, p->main.startDelay);
        p->burstCycles_.assign(p->emission.bursts.size(), 0);
    }
}

void ParticleSystem::stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* p : family(withChildren)) {
        // Stopping before the first frame also cancels the pending start, or lateUpdate would play
        // the system anyway.
        p->playPending_ = false;
        p->emitting_ = false;
        p->paused_ = false;
        // Without clearing, playing_ stays true so that the remaining particles live out their
        // time; step resets it once none are left.
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            p->particles_.clear();
            p->playing_ = false;
        }
    }
}

void ParticleSystem::pause(bool withChildren) {
    for (ParticleSystem* p : family(withChildren))
        if (p->playing_) p->paused_ = true;
}

void ParticleSystem::clear(bool withChildren) {
    for (ParticleSystem* p : family(withChildren))
        p->particles_.clear();
}

void ParticleSystem::emit(int count) {
    // An idle, empty system has not been seeded by play, so it is seeded here. While particles
    // remain, further calls continue the same sequence.
    if (!playing_ && particles_.empty()) reseed();
    for (int i = 0; i < count; ++i)
        emitOne();
}

void ParticleSystem::simulate(float t, bool withChildren, bool restart) {
    for (ParticleSystem* p : family(withChildren)) {
        if (restart) {
            // The flags must be reset before play, which would otherwise just resume a paused
            // system or skip an emitting one. play gets false because this loop already visits the
            // children.
            p->particles_.clear();
            p->playing_ = false;
            p->emitting_ = false;
            p->paused_ = false;
            p->play(false);
        }
        // For t = 0.05 this takes one step of 1/30 s and one of about 0.0167 s. The time goes in
        // as given, without main.simulationSpeed.
        for (float left = t; left > 0;) {
            float dt = std::min(left, 1.0f / 30.0f);
            p->step(dt);
            left -= dt;
        }
        p->paused_ = true; // as after a manual simulate: frozen until played
    }
}

bool ParticleSystem::isAlive(bool withChildren) const {
    if (isEmitting() || !particles_.empty()) return true;
    if (!withChildren) return false;
    for (ParticleSystem* p : gameObject()->getComponentsInChildren<ParticleSystem>())
        if (p != this && (p->isEmitting() || !p->particles_.empty())) return true;
    return false;
}

void ParticleSystem::onEnable() {
    // playedOnEnable_ is not reset here, so disabling and enabling the component again does not
    // restart it.
    if (main.playOnAwake && !playedOnEnable_) {
        playedOnEnable_ = true;
        playPending_ = true;
    }
}

void ParticleSystem::lateUpdate() {
    if (playPending_) play(false);
    if (paused_) return;
    float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    step(dt * main.simulationSpeed);
}

void ParticleSystem::step(float dt) {
    if (dt <= 0 || (!playing_ && particles_.empty())) return;
    // Age and move.
    const Vector3 gravity{0, -kGravity * main.gravityModifier, 0};
    for (auto& p : particles_) {
        p.remaining -= dt;
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, with gravityModifier 1 and dt 0.1, velocity drops by 0.981 and position by 0.0981.
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Dead particles go before emission, so their places under maxParticles are free for new ones
    // in the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.remaining <= 0; });

    if (!emitting_) {
        if (particles_.empty()) playing_ = false;
        return;
    }
    // Only the rest of the step counts towards emission: with 0.04 s of delay left and dt 0.1,
    // emission runs for 0.06 s.
    if (delayLeft_ > 0) {
        float used = std::min(delayLeft_, dt);
        delayLeft_ -= used;
        dt -= used;
        if (dt <= 0) return;
    }
    // The lower limit keeps the loop below moving; a looping system with zero duration would take
    // empty slices for ever.
    const float duration = main.duration > 0.001f ? main.duration : 0.001f;
    while (dt > 0 && emitting_) {
        // A step is cut where the period ends. With duration 5, time_ 4.9 and dt 0.3, the first
        // slice is 0.1 and a looping system spends the other 0.2 in its next round.
        float slice = std::min(dt, duration - time_);
        float end = time_ + slice;
        if (emission.enabled) {
            // The fraction is carried over so that low rates are not rounded away: 10 per second
            // over 0.25 s gives 2.5, so two are emitted and 0.5 waits for the next slice.
            emitCarry_ += emission.rateOverTime * slice;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            for (int i = 0; i < n; ++i)
                emitOne();
            for (size_t b = 0; b < emission.bursts.size(); ++b) {
                const ParticleBurst& burst = emission.bursts[b];
                // The burst list is public and can change length during play, in which case all
                // counts restart. This must come before the reference into burstCycles_ is taken.
                if (burstCycles_.size() != emission.bursts.size())
                    burstCycles_.assign(emission.bursts.size(), 0);
                int& cycle = burstCycles_[b];
                float interval = std::max(0.001f, burst.repeatInterval);
                // Catches up on every cycle due by the end of the slice. Burst time 0, interval
                // 0.01 and end 0.025 fire at 0, 0.01 and 0.02 if cycleCount allows. The duration
                // test is what ends the loop when cycleCount is 0.
                while ((burst.cycleCount == 0 || cycle < burst.cycleCount) &&
                       burst.time + cycle * interval <= end && burst.time + cycle * interval < duration) {
                    // Counted before the probability test, so a cycle that loses the draw is used
                    // up and not retried.
                    ++cycle;
                    if (burst.probability < 1 && random01() > burst.probability) continue;
                    int lo = std::min(burst.minCount, burst.maxCount),
                        hi = std::max(burst.minCount, burst.maxCount);
                    // The 0.999 makes the upper count reachable without passing it, even when
                    // random01 returns 1: for 2 to 4, the product lies between 0 and 2.999, adding
                    // 0, 1 or 2.
                    int count = lo + static_cast<int>(std::floor(random01() * (hi - lo + 0.999f)));
                    for (int i = 0; i < count; ++i)
                        emitOne();
                }
            }
        }
        time_ = end;
        dt -= slice;
        // The tolerance absorbs rounding in the summed slices.
        if (time_ >= duration - 1e-6f) {
            if (main.loop) {
                time_ = 0;
                std::fill(burstCycles_.begin(), burstCycles_.end(), 0);
            } else {
                time_ = duration;
                emitting_ = false;
            }
        }
    }
}

void ParticleSystem::emitOne() {
    // At the limit the request is dropped before any random number is drawn.
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
    Vector2 pos{0, 0}, dir{0, 1};
    if (shape.enabled) {
        const float thickness = Mathf::clamp01(shape.radiusThickness);
        switch (shape.type) {
        case ParticleShape::Point:
            break;
        case ParticleShape::Circle: {
            float a = random01() * 2 * Mathf::pi;
            // The square root spreads points evenly over the disc's area instead of crowding the
            // centre. A draw of 0.25 gives half the radius at thickness 1, and the full radius at
            // thickness 0.
            float r = shape.radius * (1 - thickness * (1 - std::sqrt(random01())));
            dir = {std::cos(a), std::sin(a)};
            pos = dir * r;
            break;
        }
        case ParticleShape::Cone: {
            float u = random01() * 2 - 1;
            float across = u * (1 - thickness * (1 - std::sqrt(random01())));
            pos = {across * shape.radius, 0};
            // The tilt grows with the distance from the middle: none at the centre, the full
            // shape.angle at either end.
            dir = rotateDegrees({0, 1}, -shape.angle * across);
            break;
        }
        case ParticleShape::Box:
            pos = {(random01() - 0.5f) * shape.boxSize.x, (random01() - 0.5f) * shape.boxSize.y};
            break;
        case ParticleShape::Edge:
            pos = {(random01() * 2 - 1) * shape.radius, 0};
            break;
        case ParticleShape::MeshEdge:
        case ParticleShape::MeshVertex: {
            if (!shape.mesh || shape.mesh->vertices.empty()) break;
            const Mesh& m = *shape.mesh;
            Rect b = m.bounds();
            Vector2 centre = b.center();
            if (shape.type == ParticleShape::MeshVertex) {
                size_t i =
                    std::min(m.vertices.size() - 1, static_cast<size_t>(random01() * m.vertices.size()));
                pos = Vector2(m.vertices[i]);
            } else {
                std::vector<int> tris = m.validTriangles();
                if (tris.empty()) {
                    pos = Vector2(m.vertices[0]);
                    break;
                }
                // An edge picked by its length, then a point along it.
                float total = 0;
                for (size_t i = 0; i < tris.size(); ++i) {
                    // Index i pairs with the next corner of its own triangle, and the third corner
                    // wraps to the first: 3-4, 4-5, 5-3.
                    Vector2 a(m.vertices[tris[i]]), c(m.vertices[tris[i % 3 == 2 ? i - 2 : i + 1]]);
                    total += Vector2::distance(a, c);
                }
                float pick = random01() * total, along = random01();
                for (size_t i = 0; i < tris.size(); ++i) {
                    Vector2 a(m.vertices[tris[i]]), c(m.vertices[tris[i % 3 == 2 ? i - 2 : i + 1]]);
                    float len = Vector2::distance(a, c);
                    // The last edge is taken regardless, since rounding in the subtractions can
                    // leave pick slightly above its length.
                    if (pick <= len || i + 1 == tris.size()) {
                        pos = Vector2::lerp(a, c, along);
                        break;
                    }
                    pick -= len;
                }
            }
            // Particles head away from the centre of the mesh's bounds; one that starts exactly
            // there keeps the upward default.
            Vector2 out = (pos - centre).normalized();
            if (out.sqrMagnitude() > 0) dir = out;
            break;
        }
        }
        if (shape.randomDirectionAmount > 0) {
            float a = random01() * 2 * Mathf::pi;
            dir = Vector2::lerp(dir, {std::cos(a), std::sin(a)}, Mathf::clamp01(shape.randomDirectionAmount))
                      .normalized();
            // Opposite directions can cancel out in the blend, leaving nothing to normalise.
            if (dir.sqrMagnitude() == 0) dir = {0, 1};
        }
    }
    Particle p;
    // Kept above zero because draw divides by lifetime. sample draws a random number even for a
    // constant, so adding or reordering calls here changes seeded runs.
    p.lifetime = std::max(0.001f, sample(main.startLifetime));
    p.remaining = p.lifetime;
    float speed = sample(main.startSpeed);
    p.startSize = std::max(0.0f, sample(main.startSize));
    p.rotation = sample(main.startRotation);
    p.angularVelocity = rotationOverLifetime.enabled ? sample(rotationOverLifetime.angularVelocity) : 0;
    p.startColor = main.startColor == main.startColorMax
                       ? main.startColor
                       : Color::lerp(main.startColor, main.startColorMax, random01());
    // World particles take the transform once, at birth, and then ignore the object's movement.
    // Local ones are stored untransformed and follow it through draw.
    if (main.space == SimulationSpace::World) {
        const Transform& t = *transform();
        p.position = t.transformPoint(pos);
        Vector2 wd = rotateDegrees(dir, t.eulerAngles().z);
        p.velocity = Vector3(wd * speed);
    } else {
        p.position = pos;
        p.velocity = Vector3(dir * speed);
    }
    particles_.push_back(p);
}

void ParticleSystem::draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    const Transform& t = *transform();
    const bool local = main.space == SimulationSpace::Local;
    const float localScale = local ? std::fabs(t.lossyScale().x) : 1.0f;
    const float pxPerUnit = ctx.toPixels.scale();
    DrawStyle style = styleFor(Color::white);
    style.blend = blend;
    // The tint and context opacity go into each vertex colour, so the style is set back to white
    // to avoid applying them twice.
    Color tint = style.color;
    tint.a *= ctx.alpha;
    style.color = Color::white;
    const float systemAngle = local ? t.eulerAngles().z : 0;

    vertices_.clear();
    indices_.clear();
    float biggest = 0;
    for (const Particle& p : particles_) {
        // Runs from 0 at birth towards 1: lifetime 2 with 0.5 remaining gives 0.75.
        float age = 1 - p.remaining / p.lifetime;
        float size = p.startSize * localScale;
        if (sizeOverLifetime.enabled && sizeOverLifetime.curve.length() > 0)
            size *= sizeOverLifetime.curve.evaluate(age);
        Color c = p.startColor * tint;
        if (colorOverLifetime.enabled) c = c * colorOverLifetime.gradient.evaluate(age);
        float half = size * pxPerUnit * 0.5f;
        if (half <= 0.05f || c.a <= 0) continue;
        biggest = std::max(biggest, half * 2);
        Vector2 centre = ctx.pixel(local ? t.transformPoint(p.position) : p.position);
        // Pixels have y downwards, so a positive (counter-clockwise) angle turns the other way.
        float angle = -(p.rotation + systemAngle);
        // All particles share one vertex list, so indices are offset: a second picture quad starts
        // at 4 and uses 4, 5, 6 and 4, 6, 7.
        int base = static_cast<int>(vertices_.size());
        if (picture) {
            Vector2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
            Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int i = 0; i < 4; ++i)
                vertices_.push_back({centre + rotateDegrees(corners[i], angle), c, uvs[i]});
            indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        } else {
            constexpr int kSides = 12;
            vertices_.push_back({centre, c, {0, 0}});
            for (int i = 0; i < kSides; ++i) {
                float a = static_cast<float>(i) / kSides * 2 * Mathf::pi;
                vertices_.push_back({centre + Vector2{std::cos(a), std::sin(a)} * half, c, {0, 0}});
            }
            // A fan around the centre vertex; the modulo closes it, joining rim point 12 back to
            // rim point 1.
            for (int i = 0; i < kSides; ++i)
                indices_.insert(indices_.end(), {base, base + 1 + i, base + 1 + (i + 1) % kSides});
        }
    }
    if (indices_.empty()) return;
    if (picture) {
        // One raster for every particle, big enough for the largest, in steps to keep the cache small.
        int side = std::clamp(static_cast<int>(std::ceil(biggest / 16.0f)) * 16, 16, 512);
        ctx.renderer.drawGeometry(DrawSource::of(picture.get(), side, side), vertices_, indices_, style);
    } else {
        ctx.renderer.drawGeometry(DrawSource::none(), vertices_, indices_, style);
    }
}

} // namespace engine

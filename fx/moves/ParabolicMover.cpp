/*
 * Throws an object along an arc after a random delay: startMovement schedules beginThrow, which
 * picks the arc and has step called with a running value. The generation number taken at the start
 * travels through these calls, and reset raises it, so callbacks from before a reset do nothing.
 */
#include "fx/moves/ParabolicMover.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/ui/Image.h"
#include "foundation/timing/AnimationHelper.h"

engine::Image* ParabolicMover::findImage() {
    if (image.get() == nullptr) image = getComponent<engine::Image>();
    return image.get();
}

void ParabolicMover::startMovement() {
    const float delay = engine::Random::range(0.0f, delayMax);
    // The callback holds a handle and not a bare pointer, because the object may be gone when the
    // delay ends.
    const engine::Handle<ParabolicMover> self(this);
    const uint64_t generation = generation_;
    AnimationHelper::playAfterDelay(this, delay, [self, generation] {
        if (ParabolicMover* mover = self.get()) mover->beginThrow(generation);
    });
}

void ParabolicMover::beginThrow(uint64_t generation) {
    if (generation != generation_) return;
    pos = transform()->localPosition();
    roof = engine::Random::range(yMin, yMax);
    xDistance = engine::Random::range(-xExtent, xExtent);
    if (engine::Image* picture = findImage()) {
        theColor = picture->color();
        theColor.a = 1;
        picture->setColor(theColor);
    }
    // Each throw keeps its own arc, so overlapping throws do not bend one another.
    const engine::Handle<ParabolicMover> self(this);
    // Of the starting position only z carries into the throw; x and y are computed from the
    // parent's origin.
    const float throwRoof = roof, throwDistance = xDistance, z = pos.z;
    AnimationHelper::lerpMe(this, kThrowSeconds, [self, throwRoof, throwDistance, z, generation](float v) {
        if (ParabolicMover* mover = self.get()) mover->step(v, throwRoof, throwDistance, z, generation);
    });
}

void ParabolicMover::step(float v, float throwRoof, float throwDistance, float z, uint64_t generation) {
    if (generation != generation_) return;
    // x grows in proportion to v while the curve shapes y: with a distance of 40, v = 0.5 gives x
    // = 20.
    transform()->setLocalPosition({v * throwDistance, yMovement.evaluate(v) * throwRoof, z});
    if (engine::Image* picture = findImage()) {
        // Starts from the current colour and changes only alpha, so a tint set during the throw
        // survives.
        engine::Color c = picture->color();
        c.a = alphaMovement.evaluate(v);
        picture->setColor(c);
    }
}

void ParabolicMover::reset() {
    engine::Image* picture = findImage();
    ++generation_;
    stopAllRoutines();
    if (picture != nullptr) {
        engine::Color c = picture->color();
        c.a = 0;
        picture->setColor(c);
    }
}

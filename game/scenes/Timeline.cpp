/*
 * Builds an animation as one object that carries a SimpleAnimator and a row of part components.
 * The constructor makes the object; each later call adds one more part to it, fills in its
 * settings and returns the same Timeline, so calls can be chained. Nothing here starts the
 * animation: the caller takes the animator for that. The Timeline keeps plain pointers and has no
 * destructor, so it can go out of scope while the object lives on.
 */
#include "game/scenes/Timeline.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/Image.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/animation/parts/SimpleAnimationActivator.h"
#include "fx/animation/parts/SimpleAnimationOverlayTint.h"
#include "fx/animation/parts/SimpleAnimationPoolableParticles.h"
#include "fx/animation/parts/SimpleAnimationPositionRelative.h"
#include "fx/animation/parts/SimpleAnimationRotation.h"
#include "fx/animation/parts/SimpleAnimationSVGAlpha.h"
#include "fx/animation/parts/SimpleAnimationSVGRendererAlpha.h"
#include "fx/animation/parts/SimpleAnimationScale.h"
#include "fx/animation/parts/SimpleAnimationScaleXY.h"
#include "fx/animation/parts/SimpleAnimationScreenShake.h"
#include "fx/animation/parts/SimpleAnimationSound.h"

#include <utility>

using engine::GameObject;

// Curves are written on the duration's own scale, not from 0 to 1. The popIn helper in
// FightLayouts.cpp does the same: for a duration of 0.28 its keys stand at 0, 0.168 and 0.28.
Timeline::Timeline(GameObject* parent, const char* name, float duration) {
    object_ = GameObject::create(name, parent);
    animator_ = object_->addComponent<SimpleAnimator>();
    animator_->duration = duration;
}

// Sets the x offset alone. Moving a target both ways takes a moveY call as well, which adds a
// second part. The target is dereferenced here, so it must not be null.
Timeline& Timeline::moveX(GameObject* target, engine::AnimationCurve curve) {
    auto* part = object_->addComponent<SimpleAnimationPositionRelative>();
    part->targetTransform = target->transform();
    part->xOffset = std::move(curve);
    return *this;
}

Timeline& Timeline::moveY(GameObject* target, engine::AnimationCurve curve) {
    auto* part = object_->addComponent<SimpleAnimationPositionRelative>();
    part->targetTransform = target->transform();
    part->yOffset = std::move(curve);
    return *this;
}

Timeline& Timeline::scale(GameObject* target, engine::AnimationCurve curve) {
    auto* part = object_->addComponent<SimpleAnimationScale>();
    part->targetTransform = target->transform();
    part->scaleAll = std::move(curve);
    return *this;
}

// Takes a curve for each axis, so the width can grow while the height shrinks; scale has a single
// curve for both.
Timeline& Timeline::squash(GameObject* target, engine::AnimationCurve x, engine::AnimationCurve y) {
    auto* part = object_->addComponent<SimpleAnimationScaleXY>();
    part->targetTransform = target->transform();
    part->xScale = std::move(x);
    part->yScale = std::move(y);
    return *this;
}

Timeline& Timeline::rotate(GameObject* target, engine::AnimationCurve degrees) {
    auto* part = object_->addComponent<SimpleAnimationRotation>();
    part->targetTransform = target->transform();
    part->zRotation = std::move(degrees);
    return *this;
}

Timeline& Timeline::tint(engine::VectorRenderer* target, engine::Color colour,
                         engine::AnimationCurve strength) {
    auto* part = object_->addComponent<SimpleAnimationOverlayTint>();
    part->targetRenderer = target;
    part->color = colour;
    part->strength = std::move(strength);
    return *this;
}

// For a renderer in the world; an interface Image goes through fade, which adds a different type
// of part.
Timeline& Timeline::alpha(engine::VectorRenderer* target, engine::AnimationCurve curve) {
    auto* part = object_->addComponent<SimpleAnimationSVGRendererAlpha>();
    part->targetImage = target;
    part->alpha = std::move(curve);
    return *this;
}

Timeline& Timeline::fade(engine::Image* target, engine::AnimationCurve curve) {
    auto* part = object_->addComponent<SimpleAnimationSVGAlpha>();
    part->targetImage = target;
    part->alpha = std::move(curve);
    return *this;
}

// With a straight curve from (0, 0) to (1, 1) the target appears at 0.5.
Timeline& Timeline::show(GameObject* target, engine::AnimationCurve curve) {
    auto* part = object_->addComponent<SimpleAnimationActivator>();
    part->targetObject = target;
    part->activationCurve = std::move(curve);
    return *this;
}

Timeline& Timeline::sound(const char* key, float at, bool looping) {
    auto* part = object_->addComponent<SimpleAnimationSound>();
    part->soundKey = key;
    part->forwardTrigger = at;
    part->loopingSound = looping;
    return *this;
}

Timeline& Timeline::burst(engine::Transform* where, const char* key, float at) {
    auto* part = object_->addComponent<SimpleAnimationPoolableParticles>();
    part->particleSource = where;
    part->forwardTriggerParticleKey = key;
    part->forwardTrigger = at;
    return *this;
}

// Needs no target. The duration is the shake's own and is separate from the timeline's length.
Timeline& Timeline::shake(float strength, float duration, float at) {
    auto* part = object_->addComponent<SimpleAnimationScreenShake>();
    part->shakeParams = ShakeParams(strength, duration);
    part->forwardTrigger = at;
    return *this;
}

#pragma once
// A short way to write a scene's timelines: one animator whose parts all sit on its own object,
// each part added by one call that names what it moves and its curve. The fight's entrances and
// potions and the menu screens' animations are all written with it.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"

namespace engine {
class GameObject;
class Image;
class Transform;
class VectorRenderer;
} // namespace engine
class SimpleAnimator;

class Timeline {
public:
    Timeline(engine::GameObject* parent, const char* name, float duration);
    SimpleAnimator* animator() const { return animator_; }
    engine::GameObject* object() const { return object_; }

    Timeline& moveX(engine::GameObject* target, engine::AnimationCurve curve);
    Timeline& moveY(engine::GameObject* target, engine::AnimationCurve curve);
    Timeline& scale(engine::GameObject* target, engine::AnimationCurve curve);
    Timeline& squash(engine::GameObject* target, engine::AnimationCurve x, engine::AnimationCurve y);
    // Degrees about the view axis.
    Timeline& rotate(engine::GameObject* target, engine::AnimationCurve degrees);
    Timeline& tint(engine::VectorRenderer* target, engine::Color colour, engine::AnimationCurve strength);
    Timeline& alpha(engine::VectorRenderer* target, engine::AnimationCurve curve);
    // Fades a picture of the interface.
    Timeline& fade(engine::Image* target, engine::AnimationCurve curve);
    // Shown while the curve is above one half.
    Timeline& show(engine::GameObject* target, engine::AnimationCurve curve);
    // A looping sound keeps its key as its loop id, so whoever stops it needs only the key.
    Timeline& sound(const char* key, float at, bool looping = false);
    Timeline& burst(engine::Transform* where, const char* key, float at);
    Timeline& shake(float strength, float duration, float at);

private:
    engine::GameObject* object_ = nullptr;
    SimpleAnimator* animator_ = nullptr;
};

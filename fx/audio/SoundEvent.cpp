/*
 * Turns an event into one concrete play: it picks a clip, samples the volume, pitch and pan curves
 * at random points and hands the result to the source. An event without clips plays nothing.
 */
#include "fx/audio/SoundEvent.h"

#include "engine/core/Random.h"
#include "foundation/files/SystemHelper.h"
#include "fx/audio/AudioSourceController.h"

engine::AnimationCurve SoundEvent::flatCurve(float value) {
    engine::AnimationCurve curve = engine::AnimationCurve::linear(0.0f, value, 1.0f, value);
    curve.preWrapMode = engine::WrapMode::PingPong;
    curve.postWrapMode = engine::WrapMode::PingPong;
    return curve;
}

float SoundEvent::pitchValue() const {
    return pitch.evaluate(engine::Random::value());
}
float SoundEvent::volumeValue() const {
    return volume.evaluate(engine::Random::value());
}
float SoundEvent::panValue() const {
    return pan.evaluate(engine::Random::value());
}

// Null means there are no clips; a single clip is returned without a random pick.
std::shared_ptr<engine::AudioClip> SoundEvent::clip() const {
    if (clipList.empty()) return nullptr;
    if (clipList.size() == 1) return clipList.front();
    return SystemHelper::randomElement(clipList);
}

void SoundEvent::playOnSourceWithVolume(AudioSourceController* sourceController, float masterVolume,
                                        engine::Transform* location) const {
    std::shared_ptr<engine::AudioClip> chosen = clip();
    // Leaves before the curves are sampled, so a play that cannot happen uses up none of those
    // random values.
    if (!chosen || sourceController == nullptr) return;
    // Drawn in this order so a seeded run repeats the same sound.
    const float drawnVolume = volumeValue();
    const float drawnPitch = pitchValue();
    const float drawnPan = panValue();
    // A drawn volume of 0.8 with a master volume of 0.5 plays at 0.4.
    sourceController->playClip(std::move(chosen), drawnVolume * masterVolume, drawnPitch, drawnPan, loops,
                               mixingGroup, eventKey, location);
}

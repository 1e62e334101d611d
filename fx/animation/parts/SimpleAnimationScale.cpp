/*
 * Sets the local scale to base() times the curve's value; base() is 1 on each axis here, so the
 * value is the scale. Derived parts can override the base, the recounting and the logged name.
 */
#include "fx/animation/parts/SimpleAnimationScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "fx/animation/parts/PartCurves.h"

#include <string>

void partcurves::logTooFewKeys(std::string_view kind, std::string_view field, const engine::Component& part) {
    const engine::GameObject* go = part.gameObject();
    std::string message = "[" + std::string(kind) + "] " + std::string(field) + " curve on '" +
                          (go ? go->name() : std::string()) + "' doesn't have enough keys";
    engine::Log::error(message, go);
}

void SimpleAnimationScale::CacheKeysLength() {
    scaleAllKeysLength = scaleAll.length();
}

void SimpleAnimationScale::moveToTime(float time) {
    // With recounts() false the first count is kept until CacheKeysLength() runs.
    partcurves::countIfNeeded(scaleAllKeysLength, scaleAll, recounts());
    // Checked before the target, so the mistake is logged even when no target is set.
    if (!partcurves::present(scaleAllKeysLength)) {
        partcurves::logTooFewKeys(className(), "scaleAll", *this);
        return;
    }
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return;
    const float s = scaleAll.evaluate(time);
    const engine::Vector3 b = base();
    target->setLocalScale({b.x * s, b.y * s, b.z * s});
}

/*
 * Scales the target by the curve that setDirection() selected, and compares the scale still on the
 * target with the new one to notice a threshold crossing. The key counts are taken once and kept,
 * so curves changed later need CacheKeysLength() again.
 */
#include "fx/animation/parts/SimpleAnimationBoing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/files/SystemHelper.h"
#include "fx/animation/parts/PartCurves.h"

void SimpleAnimationBoing::CacheKeysLength() {
    scaleAllForwardKeysLength = scaleAllForward.length();
    scaleAllReverseKeysLength = scaleAllReverse.length();
}

void SimpleAnimationBoing::dumpCurves() const {
    engine::Log::info(SystemHelper::animationCurveToString(scaleAllForward), gameObject());
    engine::Log::info(SystemHelper::animationCurveToString(scaleAllReverse), gameObject());
}

void SimpleAnimationBoing::setDirection(bool forward) {
    direction = forward;
    // An earlier play may have ended with the target switched off, so each play starts with it on.
    if (engine::Transform* target = targetTransform.get())
        if (engine::GameObject* go = target->gameObject()) go->setActive(true);
    firstPass = true;
}

void SimpleAnimationBoing::moveToTime(float time) {
    // Testing one count is enough, as both are filled together.
    if (scaleAllForwardKeysLength == -1) CacheKeysLength();
    engine::Transform* target = targetTransform.get();
    if (target == nullptr) return;
    // Stays 1 when the direction's curve has fewer than two keys.
    float s = 1.0f;
    if (direction && partcurves::present(scaleAllForwardKeysLength)) s = scaleAllForward.evaluate(time);
    if (!direction && partcurves::present(scaleAllReverseKeysLength)) s = scaleAllReverse.evaluate(time);
    // The first pose after a direction change only sets the scale, since the old scale belongs to
    // an earlier play.
    if (deactivateAuto && !firstPass) {
        // Read before the new scale overwrites it. With a threshold of 0.05, going from 0.3 to
        // 0.04 switches off and from 0.04 to 0.3 switches on.
        const float c = target->localScale().x;
        engine::GameObject* go = target->gameObject();
        if (go != nullptr && c < scaleThreshold && scaleThreshold <= s)
            go->setActive(true);
        else if (go != nullptr && s <= scaleThreshold && scaleThreshold < c)
            go->setActive(false);
    }
    firstPass = false;
    target->setLocalScale({s, s, s});
}

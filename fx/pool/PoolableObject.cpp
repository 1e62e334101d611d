#include "fx/pool/PoolableObject.h"

#include "engine/core/GameObject.h"
#include "foundation/timing/AnimationHelper.h"

void PoolableObject::OnExitPool(ComponentObjectPool*) {
    if (timeToLive <= 0) return;
    // Hosted on itself: a give-back deactivates the object and so ends the wait with it.
    AnimationHelper::playAfterDelay(this, timeToLive, [this] { gameObject()->setActive(false); });
}

/*
 * Keeps one audio listener alive across scene loads; a newcomer that finds another instance
 * destroys its own object.
 */
#include "fx/audio/PersistentListener.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void PersistentListener::awake() {
    if (!listener) listener = getComponent<engine::AudioListener>();
    // Stays off until the count is settled, so a duplicate is not heard through.
    if (engine::AudioListener* l = listener.get()) l->setEnabled(false);
    int count = 0;
    for (PersistentListener* other : engine::findObjectsOfType<PersistentListener>(true))
        if (!other->gameObject()->isDestroyPending()) ++count;
    // The count includes this instance, so 2 means another one exists.
    if (count > 1) {
        engine::destroyImmediate(gameObject());
        // The component is gone after destroyImmediate, so no member may be touched.
        return;
    }
    if (engine::AudioListener* l = listener.get()) l->setEnabled(true);
    gameObject()->setDontDestroyOnLoad(true);
}

/*
 * Switches the held listener on, or does nothing if there is none.
 */
#include "fx/audio/SoundControllerParent.h"

void SoundControllerParent::enableListener() {
    if (engine::AudioListener* listener = theListener.get()) listener->setEnabled(true);
}

#pragma once
// The player reset of the debug buttons: back to a first run, as if freshly installed.

#include "engine/core/Component.h"

class ResetGameButton : public engine::Component {
public:
    // Clears the preferences, deletes every save file, empties the live player state, forgets the
    // tutorial record and every bus observer, then loads "ControlScene" alone.
    void buttonWasPressed();
};

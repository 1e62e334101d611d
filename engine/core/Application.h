#pragma once
// Facts and events of the running application.

#include "engine/core/Signal.h"

#include <string>

namespace engine {

class Application {
public:
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static bool isPlaying();
    static bool isEditor() { return false; }
    static std::string platform(); // "LinuxPlayer"
    static std::string persistentDataPath();
    static std::string dataPath();
    static void quit();
    static bool quitRequested();

    // Fired by the engine when the runner reports pause, focus and quit.
    static Signal<bool>& pauseEvent();
    static Signal<bool>& focusEvent();
    static Signal<>& quitEvent();
};

} // namespace engine

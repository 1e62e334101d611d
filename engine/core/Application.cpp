/*
 * Holds process-wide application settings and events, and reads the play state from the current
 * engine, so isPlaying is false without one. quit only raises a flag that stays set; it neither
 * fires quitEvent nor stops anything itself, so the running loop has to poll quitRequested.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {
int g_targetFrameRate = -1;
bool g_quit = false;
} // namespace

int Application::targetFrameRate() {
    return g_targetFrameRate;
}
void Application::setTargetFrameRate(int fps) {
    g_targetFrameRate = fps;
}
bool Application::isPlaying() {
    Engine* e = Engine::current();
    return e != nullptr && e->clock().isPlaying;
}
std::string Application::platform() {
    return "LinuxPlayer";
}
std::string Application::persistentDataPath() {
    return Paths::documentsDir();
}
std::string Application::dataPath() {
    return Paths::dataDir();
}
void Application::quit() {
    g_quit = true;
}
bool Application::quitRequested() {
    return g_quit;
}

Signal<bool>& Application::pauseEvent() {
    // Built on the first call, so subscribing works even during static initialisation.
    static Signal<bool> s;
    return s;
}
Signal<bool>& Application::focusEvent() {
    static Signal<bool> s;
    return s;
}
Signal<>& Application::quitEvent() {
    static Signal<> s;
    return s;
}

} // namespace engine

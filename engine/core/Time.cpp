/*
 * Reads and writes go to the current engine's clock, or to a static stand-by clock when there is
 * no engine, so callers need no null check.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {
namespace {
Engine::Clock& clk() {
    static Engine::Clock idle;
    Engine* e = Engine::current();
    return e ? e->clock() : idle;
}
} // namespace

float Time::deltaTime() {
    return clk().deltaTime;
}
float Time::unscaledDeltaTime() {
    return clk().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(clk().time);
}
double Time::timeAsDouble() {
    return clk().time;
}
float Time::unscaledTime() {
    return static_cast<float>(clk().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return clk().unscaledTime;
}
float Time::timeScale() {
    return clk().timeScale;
}
// A negative scale becomes 0, and so does NaN, since std::max returns its first argument when the
// comparison fails.
void Time::setTimeScale(float scale) {
    clk().timeScale = std::max(0.0f, scale);
}
uint64_t Time::frameCount() {
    return clk().frameCount;
}
float Time::timeSinceLevelLoad() {
    // Subtracting as doubles before narrowing keeps small differences exact late in a long run.
    return static_cast<float>(clk().time - clk().levelLoadTime);
}
double Time::realtimeSinceStartup() {
    Engine* e = Engine::current();
    return e ? e->realtime() : 0.0;
}

} // namespace engine

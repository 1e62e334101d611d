#pragma once
// Frame time as game code sees it. Game code never reads the wall clock directly.

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void setTimeScale(float scale);
    static uint64_t frameCount();
    // Seconds since the last single-mode scene load (additive loads do not reset it).
    static float timeSinceLevelLoad();
    static double realtimeSinceStartup();
    static float fixedDeltaTime() { return 0.02f; }
};

} // namespace engine

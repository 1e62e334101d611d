#pragma once
// Rendering quality switches the game may turn down on weak devices.

namespace engine {

class QualitySettings {
public:
    // Samples per pixel for edge smoothing: 0 (off), 2, 4 or 8. Back ends that cannot smooth
    // edges read it as off.
    static int antiAliasing() { return antiAliasing_; }
    static void setAntiAliasing(int samples) { antiAliasing_ = samples < 0 ? 0 : samples; }

private:
    static inline int antiAliasing_ = 2;
};

} // namespace engine

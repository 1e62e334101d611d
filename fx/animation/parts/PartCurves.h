#pragma once
// Key counting shared by the parts whose curves may be left empty in the scene: a curve with
// fewer than two keys counts as absent. A count of -1 means not counted yet.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Application.h"

namespace partcurves {

// Counts on first use; parts that recount also count on every call while the scene is edited.
inline void countIfNeeded(int& count, const engine::AnimationCurve& curve, bool recounts) {
    if (count == -1 || (recounts && !engine::Application::isPlaying())) count = curve.length();
}

inline bool present(int count) {
    return count >= 2;
}

} // namespace partcurves

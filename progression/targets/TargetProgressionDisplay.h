#pragma once
// The target progression bar: every point of damage dealt in fights counts toward a goal, and
// each filled bar pays one random potion. Whenever its panel moves in, the damage dealt since the
// last time runs into the bar; a full bar pays, and the next bar's goal comes from "target
// progression required counts" (goal j for bar j, the last one repeating).
//
// The counters live in the session driver's progress record.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/hooks/Hook.h"
#include "gameplay/session/SpecialAbilityType.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Picture;
class RectTransform;
class Text;
} // namespace engine

class TargetProgressionDisplay : public engine::Component {
public:
    static constexpr const char* goalsKey = "target progression required counts";
    static constexpr float delayBeforeFilling = 0.5f;
    static constexpr float fillSeconds = 1.0f;

    engine::Handle<engine::GameObject> RaycastBlocker;
    std::shared_ptr<engine::Picture> ProgressionMarkerEmpty, ProgressionMarkerFull;
    engine::Handle<engine::RectTransform> ProgressionMarkersParent;
    std::vector<engine::Handle<engine::Image>> ProgressionMarkers;
    engine::Handle<engine::RectTransform> Character;
    engine::Handle<engine::Text> TargetCountText;
    float CharacterOffset = 40;

    bool bootstrapped = false;
    int progressionMarkerCount = 0;
    float characterStartPosition = 0, characterEndPosition = 0;
    std::vector<int> requiredCounts;

    TargetProgressionDisplay();

    void panelWillMoveIn();
    void UpdateDisplay(float progress, int count);
    // The goal of the bar after `completed` filled ones; at least 1.
    int goalForBar(int completed) const;

private:
    void barDidFill(SpecialAbilityType kind);
    // Bumped at each arrival, so a delayed step of an earlier one does nothing.
    int arrival = 0;
};

#pragma once
// The tap puzzle's layouts: curved tracks whose two ends meet the ground at the screen's edges,
// arching over the hero and the enemy. The session driver picks one per enemy.

#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class Puzzle;

struct FightLayout {
    std::string name;
    // Bezier control points in world units from the ground's centre (3k + 1 for k segments).
    std::vector<engine::Vector3> points;
    bool allowedInTutorial = false;
};

// The shipped layouts: the rainbow (the training layout) and the gull's wing.
const std::vector<FightLayout>& fightLayouts();

// One layout under `parent`, its track at `groundCentre`: the spline, its four track meshes
// (outline, wood band, groove, ice overlay), the gold window with its bright centre, the
// target, the paddle with its potion looks, the miss mark and the hit effect's place.
Puzzle* buildFightLayout(engine::GameObject* parent, const FightLayout& layout, engine::Vector3 groundCentre);

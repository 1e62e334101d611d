#pragma once
// The strip of stage markers shown during a fight: one marker per stage, ticked once won, the
// player's marker on the current stage, and a camp (wilds) or a boss (guild quest) at its end.

#include "foundation/singletons/SingletonComponent.h"

#include <vector>

namespace engine {
class GameObject;
}
class SimpleAnimator;
struct QuestDefinition;

class ProgressDisplay : public SingletonComponent<ProgressDisplay> {
public:
    engine::Handle<engine::GameObject> PlayerDisplay;
    // The marker template; its first child is the tick.
    engine::Handle<engine::GameObject> StageDisplay;
    engine::Handle<engine::GameObject> CampDisplay, BossDisplay;
    engine::Handle<SimpleAnimator> PlayerDisplayAnimator;
    float DistanceBetweenStageDisplays = 2.0f;
    float DistanceToEndPiece = 1.5f;

    // The template first, then its copies.
    std::vector<engine::Handle<engine::GameObject>> allStageDisplays;

    void Bootstrap();
    void Show(const QuestDefinition& currentQuest, int currentStageIndex);
    void Hide();

private:
    void addMarker();
    // A quest longer than the strip has room for would run it off both sides: the row is
    // narrowed to the strip's width, its markers kept at their spacing in the row's own units.
    void fitRow(float firstX, const engine::GameObject* end);
};

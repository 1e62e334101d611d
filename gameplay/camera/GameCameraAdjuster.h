#pragma once
// On the fight camera: picks the orthographic size for the screen's shape once, and the clear
// colour by the kind of quest at every level transition.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

class GameCameraAdjuster : public engine::Component {
public:
    float OrthographicSizeNormal = 17;
    float OrthographicSizeSuperThin = 20;
    engine::Color BackgroundColorWilds = engine::Color::black;
    engine::Color BackgroundColorQuest = engine::Color::black;
    engine::Handle<engine::Camera> theCamera;

    void LevelTransitionMid();

    void start() override;
    void onDestroy() override;

private:
    bool observing_ = false;
};

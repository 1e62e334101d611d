#pragma once
// On the fight camera: picks the orthographic size for the screen's shape, and the clear colour
// by the kind of quest at every level transition. A phone's screen keeps its shape, so the size
// is picked once; a desktop window may be resized while the game runs, and the size is picked
// again when the shape changes. A CameraAdjuster on the same object then gets its say too, so a
// screen narrower than the thin size was chosen for still shows the minimum width.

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
    void update() override;
    void onDestroy() override;

private:
    void fitToScreen();
    bool observing_ = false;
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
};

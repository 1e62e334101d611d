#include "gameplay/camera/GameCameraAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Screen.h"
#include "foundation/bus/NotificationServer.h"
#include "gameplay/session/PlaytimeOverseer.h"

void GameCameraAdjuster::start() {
    theCamera = gameObject()->getComponent<engine::Camera>();
    if (engine::Camera* camera = theCamera.get()) {
        const float aspect =
            static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
        camera->orthographicSize = aspect < 0.5625f ? OrthographicSizeSuperThin : OrthographicSizeNormal;
    }
    NotificationServer::instance().addObserver(this, "LevelTransitionMid",
                                               Notification::SimpleAction([this] { LevelTransitionMid(); }));
    observing_ = true;
}

void GameCameraAdjuster::onDestroy() {
    if (observing_) NotificationServer::instance().removeObserver(this, "LevelTransitionMid");
    observing_ = false;
}

void GameCameraAdjuster::LevelTransitionMid() {
    engine::Camera* camera = theCamera.get();
    if (!camera) return;
    PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent();
    const bool wilds = driver && driver->currentQuest() && driver->currentQuest()->IsWildsQuest;
    camera->backgroundColor = wilds ? BackgroundColorWilds : BackgroundColorQuest;
}

/*
 * Fits the camera once on start and again when the screen's size differs from the one last fitted,
 * and sets the clear colour when the mid-transition notification arrives. The stored width and
 * height link the check in each frame to the fit.
 */
#include "gameplay/camera/GameCameraAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Screen.h"
#include "foundation/bus/NotificationServer.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "ui/screen/CameraAdjuster.h"

void GameCameraAdjuster::start() {
    theCamera = gameObject()->getComponent<engine::Camera>();
    fitToScreen();
    NotificationServer::instance().addObserver(this, kLevelTransitionMid,
                                               Notification::SimpleAction([this] { LevelTransitionMid(); }));
    observing_ = true;
}

void GameCameraAdjuster::update() {
    if (engine::Screen::width() != fittedWidth_ || engine::Screen::height() != fittedHeight_) fitToScreen();
}

void GameCameraAdjuster::fitToScreen() {
    fittedWidth_ = engine::Screen::width();
    fittedHeight_ = engine::Screen::height();
    // The size is already recorded by here, so without a camera the fit is not tried again until
    // the next size change.
    engine::Camera* camera = theCamera.get();
    if (camera == nullptr) return;
    const float aspect = static_cast<float>(fittedWidth_) / static_cast<float>(fittedHeight_);
    // 1080 by 1920 gives exactly 0.5625 and keeps the normal size; 1080 by 2400 gives 0.45 and
    // takes the super thin one.
    camera->orthographicSize = aspect < 0.5625f ? OrthographicSizeSuperThin : OrthographicSizeNormal;
    if (auto* minimum = gameObject()->getComponent<CameraAdjuster>()) minimum->fit();
}

void GameCameraAdjuster::onDestroy() {
    if (observing_) NotificationServer::instance().removeObserver(this, kLevelTransitionMid);
    observing_ = false;
}

void GameCameraAdjuster::LevelTransitionMid() {
    engine::Camera* camera = theCamera.get();
    if (!camera) return;
    PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent();
    const bool wilds = driver && driver->currentQuest() && driver->currentQuest()->IsWildsQuest;
    camera->backgroundColor = wilds ? BackgroundColorWilds : BackgroundColorQuest;
}

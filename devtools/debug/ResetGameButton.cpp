#include "devtools/debug/ResetGameButton.h"

#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/ConfigurationController.h"
#include "state/save/SaveWorker.h"
#include "state/store/GameStateController.h"
#include "state/tutorial/TutorialProgress.h"

void ResetGameButton::buttonWasPressed() {
    // A save still on its way to the disk would land after the save files are deleted and bring
    // the old player back.
    SaveWorker::shared().waitIdle();
    engine::PlayerPrefs::deleteAll();
    ConfigurationController::sandblastCachedConfig();
    if (GameStateController* controller = GameStateController::instance()) controller->deleteAll();
    TutorialProgress::ReloadState();
    NotificationServer::instance().clearAllNotifications();
    if (engine::Engine* e = engine::Engine::current())
        e->scenes().loadSceneAsync("ControlScene", engine::LoadSceneMode::Single);
}

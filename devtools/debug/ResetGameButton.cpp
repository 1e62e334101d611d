#include "devtools/debug/ResetGameButton.h"

#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/ConfigurationController.h"
#include "state/store/GameStateController.h"
#include "state/tutorial/TutorialProgress.h"

void ResetGameButton::buttonWasPressed() {
    engine::PlayerPrefs::deleteAll();
    ConfigurationController::sandblastCachedConfig();
    if (GameStateController* controller = GameStateController::instance()) controller->deleteAll();
    TutorialProgress::ReloadState();
    NotificationServer::instance().clearAllNotifications();
    if (engine::Engine* e = engine::Engine::current())
        e->scenes().loadSceneAsync("ControlScene", engine::LoadSceneMode::Single);
}

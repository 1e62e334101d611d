#include "devtools/debug/DebugItem.h"

#include "devtools/debug/DevelopmentBuild.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "foundation/config/EnvironmentController.h"

bool DebugItem::debugItemsAllowed() {
    return EnvironmentController::boolForKey("showDebugButtons") &&
           (engine::Application::isEditor() || DevelopmentBuild::isDevelopmentBuild());
}

void DebugItem::check() {
    if (debugItemsAllowed()) return;
    engine::GameObject* object = gameObject();
    if (object == nullptr || !object->activeSelf()) return;
    // Not destroyed from inside its own enable hook: gone from the scene now, freed at the end of
    // the frame.
    object->setActive(false);
    engine::destroy(object);
}

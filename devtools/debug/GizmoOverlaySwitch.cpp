#include "devtools/debug/GizmoOverlaySwitch.h"

#include "devtools/debug/DevelopmentBuild.h"
#include "engine/core/Application.h"
#include "engine/core/render/Gizmos.h"
#include "foundation/config/EnvironmentController.h"

bool GizmoOverlaySwitch::overlayAllowed() {
    return EnvironmentController::boolForKey("showGizmos") &&
           (engine::Application::isEditor() || DevelopmentBuild::isDevelopmentBuild());
}

void GizmoOverlaySwitch::start() {
    engine::Gizmos::setOverlayEnabled(overlayAllowed());
}

void GizmoOverlaySwitch::onDestroy() {
    engine::Gizmos::setOverlayEnabled(false);
}

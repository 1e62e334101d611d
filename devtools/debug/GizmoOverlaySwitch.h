#pragma once
// Turns the engine's gizmo overlay on in a development build when the setting "showGizmos" is on
// (`snorvy -showGizmos yes`), so the debug drawing of the scene's components shows over the game.
// A player build never shows it. The overlay goes off again with this component.

#include "engine/core/Component.h"

class GizmoOverlaySwitch : public engine::Component {
public:
    void start() override;
    void onDestroy() override;

    static bool overlayAllowed();
};

#pragma once
// The developers' objects in the interface scene: a column of debug buttons with two tap probes
// (present only in a development build with "showDebugButtons" on), the big-screenshot key, the
// switch of the gizmo overlay. In the main scene, beside the avatar controller, the scene-authoring
// avatar fixture in a workspace that removes itself before the game runs.

namespace engine {
class GameObject;
}
class AvatarController;
class AvatarSetupTester;

void buildDebugTools(engine::GameObject* canvas);
// Returns the fixture for a look before its workspace goes at the end of the frame.
AvatarSetupTester* buildAvatarWorkspace(AvatarController& avatars);

#pragma once
// Holds the pieces of an avatar fixture for scene authoring (a body template and the setups to
// lay out beside each other); it does nothing at run time.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class AvatarController;

class AvatarSetupTester : public engine::Component {
public:
    engine::Handle<AvatarController> TheAvatarController;
    engine::Handle<engine::GameObject> AvatarBodyTemplate;
    engine::Handle<engine::GameObject> AvatarSetupsForTesting;
    float SpaceBetweenTests = 10;
};

#pragma once
// Keeps the hero of the play scene: builds a whole new hero whenever the worn avatar changes
// (once the player has chosen a first body) and destroys the old one.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class HeroHolder : public engine::Component {
public:
    engine::Handle<engine::GameObject> HeroMover;
    engine::Handle<engine::GameObject> HeroIdleAnimation;

    engine::GameObject* CurrentHeroObject() const { return currentHero_.get(); }

    void AvatarDidChange();

    void awake() override;
    void onDestroy() override;

private:
    engine::Handle<engine::GameObject> currentHero_;
    bool observing_ = false;
};

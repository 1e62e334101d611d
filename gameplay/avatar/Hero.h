#pragma once
// On every hero body in play: where its weapon and hat hang, and the strength potion's fire
// effect built onto the weapon.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class Hero : public engine::Component {
public:
    engine::Handle<engine::GameObject> WeaponAttachPoint;
    engine::Handle<engine::GameObject> HatAttachPoint;

    engine::GameObject* WeaponEffect() const { return weaponEffect_.get(); }
    void setWeaponEffect(engine::GameObject* effect) { weaponEffect_ = effect; }

private:
    engine::Handle<engine::GameObject> weaponEffect_;
};

#pragma once
// The fight's world: the layered scenery, the hero and the enemy standing on the ground, the
// puzzle layouts arching over them, the campfire, the wooden sign and the timelines the session
// driver plays. Scene data of the main scene.

#include "engine/core/Vector.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
class VectorRenderer;
} // namespace engine
class HeroHolder;
class PlaytimeOverseer;

// World units: the camera sees 34 of them from top to bottom. The ground line lies 4.96 below
// the camera's centre; the fighters stand on it, facing each other.
namespace playfield {
inline constexpr float kGroundY = -4.96f;
inline constexpr float kHeroX = -5.14f;
inline constexpr float kEnemyX = 5.14f;
// Characters' feet are drawn 10 px above the bottom of their pictures.
inline constexpr float kFeetAbovePicture = 10.0f / (960.0f / 34.0f);
} // namespace playfield

struct PlayfieldParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* heroMover = nullptr;
    engine::GameObject* heroIdle = nullptr;
    engine::GameObject* heroShield = nullptr;
    engine::VectorRenderer* heroShieldRenderer = nullptr;
    engine::GameObject* enemyMover = nullptr;
    engine::GameObject* enemyPop = nullptr;
    engine::GameObject* enemyIdle = nullptr;
    engine::VectorRenderer* enemyRenderer = nullptr;
    engine::GameObject* frozenEffect = nullptr;
    engine::GameObject* potionIcon = nullptr;
    engine::GameObject* lightningBolt = nullptr;
    engine::VectorRenderer* nightVeil = nullptr;
    engine::VectorRenderer* redVeil = nullptr;
    engine::Transform* enemyCentre = nullptr;
    HeroHolder* heroHolder = nullptr;
};

// Builds the world and hands the session driver its scene references.
PlayfieldParts buildPlayfield(PlaytimeOverseer& overseer);

// The fight camera's own parts: the size for the screen's shape, the clear colour by quest kind
// and the shake.
void equipFightCamera(engine::Camera& camera);

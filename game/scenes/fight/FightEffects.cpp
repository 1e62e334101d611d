/*
 * Sets up the particle systems of the fight's effects. Each builder in the recipe table receives a
 * root object and its PoolableParticleSystem, puts its first system on the root and further ones
 * on child objects, and sets totalDuration, which for the one-shot effects is longer than their
 * longest particle lifetime. The builders share the system and fade helpers, so a change there
 * reaches them all. The snow stands apart: it is not in the table, has no poolable and is built
 * straight under the parent it is given.
 */
#include "game/scenes/fight/FightEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/ParticleSystem.h"
#include "engine/core/render/Picture.h"
#include "fx/particles/ParticleRecipe.h"
#include "fx/particles/PoolableParticleSystem.h"
#include "game/scenes/widgets/Palette.h"

using engine::Color;
using engine::GameObject;
using engine::ParticleShape;
using engine::ParticleSystem;

namespace {

using particlerecipe::burst;
using particlerecipe::sizeOver;

// The fight's systems draw a picture each, in front of the fighters and the track.
ParticleSystem* system(GameObject* object, bool loop, float duration, const char* pictureId = nullptr) {
    ParticleSystem* s = particlerecipe::addSystem(object, loop, duration);
    // Higher than any order set in FightLayouts.cpp, where the miss mark's 44 is the top. A
    // builder that needs another depth sets it after this call, as the weapon fire does.
    s->sortingOrder = 50;
    // Ids are paths under art without the ending: "fx/spark" loads art/fx/spark.svg. Without an id
    // the picture is left unset.
    if (pictureId) s->picture = engine::Picture::load(std::string("art/") + pictureId + ".svg");
    return s;
}

// Gives the shared fade a default hold. The qualified name in the body keeps the call from coming
// back to this function.
void fade(ParticleSystem& s, Color from, Color to, float holdUntil = 0.5f) {
    particlerecipe::fade(s, from, to, holdUntil);
}

// Also the base of both coin hits, so a change to the flash or the sparks shows in those too.
void buildHit(GameObject* root, PoolableParticleSystem& poolable) {
    ParticleSystem* flash = system(root, false, 0.1f, "fx/hit_burst");
    flash->main.startLifetime = 0.16f;
    flash->main.startSpeed = 0;
    flash->main.startSize = 3.2f;
    flash->shape.type = ParticleShape::Point;
    flash->emission.bursts = {burst(1, 1)};
    sizeOver(*flash, 0.7f, 1.3f);
    fade(*flash, Color::white, Color::white, 0.3f);

    ParticleSystem* sparks = system(GameObject::create("Sparks", root), false, 0.2f, "fx/spark");
    sparks->main.startLifetime = {0.25f, 0.45f};
    sparks->main.startSpeed = {6, 10};
    sparks->main.startSize = {0.35f, 0.6f};
    sparks->main.startRotation = {0, 360};
    sparks->main.gravityModifier = 0.4f;
    sparks->shape.type = ParticleShape::Circle;
    sparks->shape.radius = 0.3f;
    sparks->emission.bursts = {burst(10, 14)};
    sizeOver(*sparks, 1, 0.3f);
    fade(*sparks, Color::white, palette::gold);
    poolable.totalDuration = 0.6f;
}

void buildCoins(GameObject* root, PoolableParticleSystem& poolable, int count, float size) {
    // Has to come first: it sets totalDuration to 0.6, and run last it would replace the 1.2 set
    // below, while coins live for up to 1.0.
    buildHit(root, poolable);
    ParticleSystem* coins = system(GameObject::create("Coins", root), false, 0.2f, "coins/coin");
    coins->main.startLifetime = {0.7f, 1.0f};
    coins->main.startSpeed = {7, 11};
    coins->main.startSize = {size * 0.8f, size};
    coins->main.startRotation = {-30, 30};
    coins->main.gravityModifier = 1.6f;
    coins->shape.type = ParticleShape::Cone;
    coins->shape.angle = 35;
    coins->shape.radius = 0.3f;
    // A count of 4 gives 4 to 6 coins, a count of 10 gives 10 to 12.
    coins->emission.bursts = {burst(count, count + 2)};
    fade(*coins, Color::white, Color::white, 0.7f);
    poolable.totalDuration = 1.2f;
}

void buildCoinHit(GameObject* root, PoolableParticleSystem& poolable) {
    buildCoins(root, poolable, 4, 1.1f);
}

void buildMegaCoinHit(GameObject* root, PoolableParticleSystem& poolable) {
    buildCoins(root, poolable, 10, 1.4f);
}

void buildCritical(GameObject* root, PoolableParticleSystem& poolable) {
    // The gold burst of a critical hit: a star that swells and a ring of gold sparks.
    ParticleSystem* star = system(root, false, 0.1f, "fx/star_burst");
    star->main.startLifetime = 0.4f;
    star->main.startSpeed = 0;
    star->main.startSize = 5.5f;
    star->main.startRotation = {0, 45};
    star->shape.type = ParticleShape::Point;
    star->emission.bursts = {burst(1, 1)};
    star->rotationOverLifetime.enabled = true;
    star->rotationOverLifetime.angularVelocity = 90;
    sizeOver(*star, 0.5f, 1.4f);
    fade(*star, Color::white, palette::gold, 0.4f);

    ParticleSystem* ring = system(GameObject::create("Ring", root), false, 0.1f, "fx/spark");
    ring->main.startLifetime = {0.4f, 0.6f};
    ring->main.startSpeed = {9, 13};
    ring->main.startSize = {0.5f, 0.8f};
    ring->main.startColor = palette::gold;
    ring->main.startColorMax = palette::lightning;
    ring->main.gravityModifier = 0.2f;
    ring->shape.type = ParticleShape::Circle;
    ring->shape.radius = 0.4f;
    // With no thickness the sparks start on the rim of the circle, so they spread as a ring and
    // not as a filled disc.
    ring->shape.radiusThickness = 0;
    ring->emission.bursts = {burst(18, 22)};
    sizeOver(*ring, 1, 0.2f);
    fade(*ring, Color::white, palette::strength);
    poolable.totalDuration = 0.8f;
}

void buildStrengthFire(GameObject* root, PoolableParticleSystem& poolable) {
    ParticleSystem* fire = system(root, true, 1, "fx/flame");
    fire->main.startLifetime = {0.4f, 0.7f};
    fire->main.startSpeed = {0.5f, 1.2f};
    // Big enough to read as a burning blade at a glance, not as sparks.
    fire->main.startSize = {0.9f, 1.5f};
    fire->main.startColor = Color::white;
    fire->main.startColorMax = palette::strength;
    fire->main.gravityModifier = -0.15f;
    // In world space the flames stay where they were born, so a moving weapon leaves them trailing
    // behind it.
    fire->main.space = engine::SimulationSpace::World;
    fire->shape.type = ParticleShape::Box;
    fire->shape.boxSize = {0.6f, 2.2f};
    // With lifetimes of 0.4 to 0.7 this rate keeps roughly 14 to 24 flames alive at once.
    fire->emission.rateOverTime = 34;
    sizeOver(*fire, 1, 0.2f);
    fade(*fire, Color::white, palette::danger);
    // Replaces the 50 given by the system helper: above the fighters, which use 10 to 21, but
    // beneath the track, which starts at 24.
    fire->sortingOrder = 22;
    poolable.totalDuration = 1;
}

void buildEnemyDefeat(GameObject* root, PoolableParticleSystem& poolable) {
    // No picture id is passed, so this is the one system here whose picture stays unset; its look
    // comes from the colours below.
    ParticleSystem* puff = system(root, false, 0.2f);
    puff->main.startLifetime = {0.5f, 0.8f};
    puff->main.startSpeed = {2, 5};
    puff->main.startSize = {1.2f, 2.0f};
    puff->main.startColor = palette::textLight;
    puff->main.startColorMax = palette::stone;
    // Slightly negative gravity lets the puff rise, while the stars below fall with 0.6.
    puff->main.gravityModifier = -0.1f;
    puff->shape.type = ParticleShape::Circle;
    puff->shape.radius = 1.5f;
    puff->emission.bursts = {burst(16, 20)};
    sizeOver(*puff, 0.6f, 1.4f);
    fade(*puff, Color::white, Color::white, 0.3f);

    ParticleSystem* stars = system(GameObject::create("Stars", root), false, 0.2f, "fx/spark");
    stars->main.startLifetime = {0.5f, 0.8f};
    stars->main.startSpeed = {5, 9};
    stars->main.startSize = {0.4f, 0.7f};
    stars->main.startColor = palette::gold;
    stars->main.gravityModifier = 0.6f;
    stars->shape.type = ParticleShape::Circle;
    stars->shape.radius = 1;
    stars->emission.bursts = {burst(12, 14)};
    fade(*stars, Color::white, palette::strength);
    poolable.totalDuration = 1.0f;
}

// The table has static storage, so the span handed out below stays valid. An effect is listed in
// the catalogue only if it has a row here with its id, object name and builder.
const ParticleRecipe kRecipes[] = {
    {FightEffectIds::TargetHit, "FX_Fight_TargetHit", buildHit},
    {FightEffectIds::TargetHitCoin, "FX_Fight_TargetHitCoin", buildCoinHit},
    {FightEffectIds::TargetHitMegaCoin, "FX_Fight_TargetHitMegaCoin", buildMegaCoinHit},
    {FightEffectIds::TargetCritical, "FX_Fight_TargetCritical", buildCritical},
    {FightEffectIds::StrengthWeapon, "FX_Fight_StrengthWeapon", buildStrengthFire},
    {FightEffectIds::EnemyDefeat, "FX_Fight_EnemyDefeat", buildEnemyDefeat},
};

} // namespace

std::span<const ParticleRecipe> fightEffectRecipes() {
    return kRecipes;
}

// Loops without a totalDuration, so its life is tied to the parent; buildFightLayout hands that
// parent to the puzzle as frozenSplineEffect.
void buildFrozenSnow(GameObject* parent) {
    // Snowflakes drifting round a frozen enemy, for as long as the ice lasts.
    ParticleSystem* snow = system(GameObject::create("Snow", parent), true, 2, "fx/spark");
    snow->main.startLifetime = {1.0f, 1.6f};
    snow->main.startSpeed = {0.3f, 0.8f};
    snow->main.startSize = {0.3f, 0.5f};
    snow->main.startColor = palette::textLight;
    snow->main.startColorMax = palette::ice;
    snow->main.gravityModifier = 0.03f;
    snow->shape.type = ParticleShape::Box;
    snow->shape.boxSize = {5, 6};
    // With lifetimes of 1.0 to 1.6 this keeps about 10 to 16 flakes in the air.
    snow->emission.rateOverTime = 10;
    fade(*snow, Color::white, palette::ice);
}

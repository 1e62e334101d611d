/*
 * Builds the effects in code and hands them to the controller. A builder adds particle systems to
 * an object, tunes them, and sets the run time, and for one-shots the sound, on the poolable
 * component beside them. registerTemplate ties a builder to a template name, so that instantiating
 * the name runs it. registerParticleEffects registers all the templates first, then makes one
 * inactive object for each recipe and lists it in the catalogue. A builder must put a system on
 * the root itself, since both the poolable component and the catalogue entry take theirs from
 * there.
 */
#include "fx/particles/ParticleEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/ParticleSystem.h"
#include "fx/particles/ParticleController.h"
#include "fx/particles/ParticleRecipe.h"
#include "fx/particles/PoolableParticleSystem.h"
#include "fx/particles/UIParticleCamera.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::ParticleShape;
using engine::ParticleSystem;

namespace {

// Serves as registration key, instantiation key and object name, so the three cannot drift apart.
constexpr const char* kUICameraTemplate = "UIParticleCamera";
// UI cameras stand far from the play field, 50 units apart, so no camera films another's effects.
const engine::Vector3 kFirstUICameraPosition{1000, 1000, 0};

using particlerecipe::addSystem;
using particlerecipe::burst;
using particlerecipe::sizeOver;

// Holds the last argument of the fade at 0.6, so that the effects here share it.
void fadeOut(ParticleSystem& system, Color from, Color to) {
    particlerecipe::fade(system, from, to, 0.6f);
}

void buildHitSpark(GameObject* root, PoolableParticleSystem& poolable) {
    ParticleSystem* s = addSystem(root, false, 0.3f);
    s->main.startLifetime = {0.2f, 0.35f};
    s->main.startSpeed = {4, 7};
    s->main.startSize = {0.08f, 0.15f};
    s->main.startColor = Color(1, 0.95f, 0.7f);
    s->main.startColorMax = Color(1, 0.7f, 0.25f);
    s->shape.type = ParticleShape::Circle;
    s->shape.radius = 0.1f;
    s->emission.bursts = {burst(12, 16)};
    s->blend = engine::BlendMode::Additive;
    sizeOver(*s, 1, 0.2f);
    fadeOut(*s, Color::white, Color(1, 0.5f, 0.1f));
    poolable.soundEvent = "hit";
    // Must outlast the longest particle life, here 0.35 seconds, or the copy could go back to the
    // pool with sparks still in the air.
    poolable.totalDuration = 0.6f;
}

void buildHitCritical(GameObject* root, PoolableParticleSystem& poolable) {
    // A white flash that swells and fades, with a ring of hot sparks below it.
    ParticleSystem* flash = addSystem(root, false, 0.2f);
    flash->main.startLifetime = 0.18f;
    // Without speed, and from a point, the single particle stays on the hit. Its size of 2.5 is
    // scaled from 0.6 to 1.4, so it swells from 1.5 to 3.5.
    flash->main.startSpeed = 0;
    flash->main.startSize = 2.5f;
    flash->main.startColor = Color(1, 1, 0.9f);
    flash->shape.type = ParticleShape::Point;
    flash->emission.bursts = {burst(1, 1)};
    flash->blend = engine::BlendMode::Additive;
    sizeOver(*flash, 0.6f, 1.4f);
    fadeOut(*flash, Color::white, Color(1, 0.85f, 0.5f));

    // The sparks sit on a child because the root already carries the flash, which is the system
    // the poolable component and the catalogue take. The controller therefore reads the loop flag
    // from the flash.
    ParticleSystem* sparks = addSystem(GameObject::create("Sparks", root), false, 0.3f);
    sparks->main.startLifetime = {0.3f, 0.5f};
    sparks->main.startSpeed = {6, 10};
    sparks->main.startSize = {0.1f, 0.2f};
    sparks->main.startColor = Color(1, 0.3f, 0.15f);
    sparks->main.startColorMax = Color(1, 0.8f, 0.2f);
    sparks->main.gravityModifier = 0.3f;
    sparks->shape.type = ParticleShape::Circle;
    sparks->shape.radius = 0.2f;
    // Zero thickness emits from the rim of the circle alone, which makes the ring.
    sparks->shape.radiusThickness = 0;
    sparks->emission.bursts = {burst(20, 28)};
    sparks->blend = engine::BlendMode::Additive;
    sizeOver(*sparks, 1, 0.1f);
    fadeOut(*sparks, Color::white, Color(0.8f, 0.1f, 0.05f));
    poolable.soundEvent = "hit_critical";
    // Set by the slower of the two systems: sparks live up to 0.5 seconds, the flash 0.18.
    poolable.totalDuration = 0.8f;
}

void buildCoinBurst(GameObject* root, PoolableParticleSystem& poolable) {
    ParticleSystem* s = addSystem(root, false, 0.25f);
    s->main.startLifetime = {0.6f, 0.9f};
    s->main.startSpeed = {3, 5};
    s->main.startSize = {0.18f, 0.26f};
    // Coins start at any angle, and the spin set below runs either way, so a burst does not turn
    // in step.
    s->main.startRotation = {0, 360};
    s->main.startColor = Color(1, 0.84f, 0.2f);
    s->main.startColorMax = Color(1, 0.95f, 0.55f);
    s->main.gravityModifier = 1.2f;
    s->shape.type = ParticleShape::Cone;
    s->shape.angle = 40;
    s->shape.radius = 0.15f;
    s->emission.bursts = {burst(10, 14)};
    s->rotationOverLifetime.enabled = true;
    s->rotationOverLifetime.angularVelocity = {-360, 360};
    // White to white leaves the two golds as they are; the other effects mostly shift their tint
    // here.
    fadeOut(*s, Color::white, Color::white);
    poolable.soundEvent = "coin";
    poolable.totalDuration = 1.2f;
}

void buildPotionPuff(GameObject* root, PoolableParticleSystem& poolable) {
    ParticleSystem* s = addSystem(root, false, 0.4f);
    s->main.startLifetime = {0.6f, 1.0f};
    s->main.startSpeed = {0.8f, 1.6f};
    s->main.startSize = {0.3f, 0.5f};
    s->main.startColor = Color(0.35f, 0.95f, 0.45f, 0.8f);
    s->main.startColorMax = Color(0.6f, 1, 0.7f, 0.8f);
    s->main.gravityModifier = -0.05f; // drifts up
    s->shape.type = ParticleShape::Circle;
    s->shape.radius = 0.4f;
    s->emission.rateOverTime = 30;
    // The burst gives the puff a body at once and the rate thickens it: 30 a second over 0.4
    // seconds is 12, so 18 to 20 particles in all.
    s->emission.bursts = {burst(6, 8)};
    sizeOver(*s, 0.5f, 1.5f);
    fadeOut(*s, Color::white, Color(0.8f, 1, 0.8f));
    poolable.soundEvent = "potion";
    // Emission ends at 0.4 seconds and the longest life is 1.0, so the last particle is gone by
    // 1.4.
    poolable.totalDuration = 1.5f;
}

void buildEnemyDefeat(GameObject* root, PoolableParticleSystem& poolable) {
    ParticleSystem* s = addSystem(root, false, 0.3f);
    s->main.startLifetime = {0.5f, 0.9f};
    s->main.startSpeed = {1.5f, 3};
    s->main.startSize = {0.35f, 0.6f};
    s->main.startColor = Color(0.55f, 0.5f, 0.65f, 0.9f);
    s->main.startColorMax = Color(0.8f, 0.78f, 0.85f, 0.9f);
    s->shape.type = ParticleShape::Circle;
    s->shape.radius = 0.5f;
    s->emission.bursts = {burst(20, 26)};
    // The puffs grow as they fade: the largest, 0.6 across, ends at 0.6 times 1.8, about 1.08.
    sizeOver(*s, 0.6f, 1.8f);
    fadeOut(*s, Color::white, Color(0.5f, 0.45f, 0.6f));
    poolable.soundEvent = "enemy_defeat";
    poolable.totalDuration = 1.4f;
}

void buildLevelUp(GameObject* root, PoolableParticleSystem& poolable) {
    ParticleSystem* s = addSystem(root, false, 0.8f);
    s->main.startLifetime = {0.8f, 1.2f};
    s->main.startSpeed = {1.5f, 2.5f};
    s->main.startSize = {0.1f, 0.2f};
    s->main.startColor = Color(1, 0.95f, 0.5f);
    s->main.startColorMax = Color(0.6f, 0.9f, 1);
    s->shape.type = ParticleShape::Edge;
    s->shape.radius = 0.8f;
    s->emission.rateOverTime = 40;
    // 40 a second over 0.8 seconds adds 32 to the burst, 48 to 52 particles in all. The last can
    // live until 2.0 seconds, which totalDuration has to cover.
    s->emission.bursts = {burst(16, 20)};
    s->blend = engine::BlendMode::Additive;
    sizeOver(*s, 1, 0.3f);
    fadeOut(*s, Color::white, Color::white);
    poolable.soundEvent = "level_up";
    poolable.totalDuration = 2.2f;
}

void buildAuraBuff(GameObject* root, PoolableParticleSystem& poolable) {
    ParticleSystem* s = addSystem(root, true, 1);
    s->main.startLifetime = {0.7f, 1.0f};
    s->main.startSpeed = {0.4f, 0.8f};
    s->main.startSize = {0.12f, 0.22f};
    s->main.startColor = Color(0.4f, 0.7f, 1, 0.8f);
    s->main.startColorMax = Color(0.7f, 0.9f, 1, 0.8f);
    s->main.gravityModifier = -0.03f;
    s->shape.type = ParticleShape::Circle;
    s->shape.radius = 0.6f;
    s->shape.radiusThickness = 0;
    // With lives of 0.7 to 1.0 seconds, 12 a second settles at roughly 8 to 12 particles alive.
    // The rate sets the cost of a loop, as there is no burst and no end.
    s->emission.rateOverTime = 12;
    s->blend = engine::BlendMode::Additive;
    fadeOut(*s, Color::white, Color(0.5f, 0.8f, 1));
    poolable.totalDuration = 1; // unused: a loop runs until it is stopped
}

void buildAmbientEmbers(GameObject* root, PoolableParticleSystem& poolable) {
    ParticleSystem* s = addSystem(root, true, 2);
    s->main.startLifetime = {1.5f, 2.5f};
    s->main.startSpeed = {0.3f, 0.7f};
    s->main.startSize = {0.04f, 0.09f};
    s->main.startColor = Color(1, 0.45f, 0.1f);
    s->main.startColorMax = Color(1, 0.75f, 0.3f);
    s->main.gravityModifier = -0.02f;
    s->shape.type = ParticleShape::Box;
    s->shape.boxSize = {1.2f, 0.2f};
    s->shape.randomDirectionAmount = 0.3f;
    // Lives of 1.5 to 2.5 seconds keep about 9 to 15 embers alive, few enough for scenery that
    // runs on and on.
    s->emission.rateOverTime = 6;
    s->blend = engine::BlendMode::Additive;
    fadeOut(*s, Color::white, Color(0.6f, 0.1f, 0));
    poolable.totalDuration = 1;
}

// The order here becomes the catalogue order and that of the returned objects. Template names must
// differ, because a second registration under one name replaces the first.
const std::vector<ParticleRecipe>& effectRecipes() {
    static const std::vector<ParticleRecipe> recipes{
        {ParticleEffectIds::HitSpark, "FX_HitSpark", buildHitSpark},
        {ParticleEffectIds::HitCritical, "FX_HitCritical", buildHitCritical},
        {ParticleEffectIds::CoinBurst, "FX_CoinBurst", buildCoinBurst},
        {ParticleEffectIds::PotionPuff, "FX_PotionPuff", buildPotionPuff},
        {ParticleEffectIds::EnemyDefeat, "FX_EnemyDefeat", buildEnemyDefeat},
        {ParticleEffectIds::LevelUp, "FX_LevelUp", buildLevelUp},
        {ParticleEffectIds::AuraBuff, "FX_AuraBuff", buildAuraBuff},
        {ParticleEffectIds::AmbientEmbers, "FX_AmbientEmbers", buildAmbientEmbers},
    };
    return recipes;
}

GameObject* buildUICamera(GameObject* parent) {
    GameObject* root = GameObject::create(kUICameraTemplate, parent);
    auto* camera = root->addComponent<engine::Camera>();
    // The orthographic size is half the view height, so the camera sees 5 units from top to
    // bottom, little beside the 50 units between cameras.
    camera->orthographicSize = 2.5f;
    camera->backgroundColor = Color::clear;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->depth = -10; // before the screen cameras; it draws only into its texture
    camera->setEnabled(false);
    // A child of the camera object, so it moves along when the controller places the camera;
    // playEventInUI uses it as the source of the effect.
    GameObject* center = GameObject::create("CenterSource", root);
    auto* uiCamera = root->addComponent<UIParticleCamera>();
    uiCamera->theCamera = camera;
    uiCamera->centerSource = center->transform();
    return root;
}

} // namespace

namespace {

void registerTemplate(const ParticleRecipe& recipe) {
    // The recipe is captured by value: the builder runs at each later instantiation, when the
    // caller's span of recipes may be gone.
    engine::Templates::registerTemplate(recipe.templateName, [recipe](GameObject* parent) {
        GameObject* root = GameObject::create(recipe.templateName, parent);
        // Added before the build, because the builders write sound and duration into it; theSystem
        // can be set just afterwards, once the build has made the system.
        auto* poolable = root->addComponent<PoolableParticleSystem>();
        recipe.build(root, *poolable);
        poolable->theSystem = root->getComponent<ParticleSystem>();
        return root;
    });
}

} // namespace

void registerParticleEffectTemplates() {
    for (const ParticleRecipe& recipe : effectRecipes())
        registerTemplate(recipe);
    engine::Templates::registerTemplate(kUICameraTemplate, buildUICamera);
}

// Call this before the controller's map is filled, since a filled map does not pick up new events
// by itself. If an id in moreEffects repeats one of the built-in ids, it wins, as fillMap lets
// later entries overwrite earlier ones.
std::vector<GameObject*> registerParticleEffects(ParticleController& controller, GameObject* templateParent,
                                                 std::span<const ParticleRecipe> moreEffects) {
    registerParticleEffectTemplates();
    for (const ParticleRecipe& recipe : moreEffects)
        registerTemplate(recipe);
    GameObject* parent = templateParent ? templateParent : controller.gameObject();

    std::vector<GameObject*> templates;
    auto add = [&](const ParticleRecipe& recipe) {
        GameObject* object = engine::instantiate(recipe.templateName, parent);
        // A failed template is left out of both lists, so the result may be shorter than the
        // recipes but still matches the events added here.
        if (object == nullptr) return;
        object->setActive(false);
        controller.events.push_back(ParticleEvent{recipe.eventID, object->getComponent<ParticleSystem>()});
        templates.push_back(object);
    };
    for (const ParticleRecipe& recipe : effectRecipes())
        add(recipe);
    for (const ParticleRecipe& recipe : moreEffects)
        add(recipe);
    // Weak devices drop scenery first, then the buff auras; fight feedback always plays.
    controller.particlesToCullOnLow = {"Ambient_", "Aura_"};
    // The lists do not build on each other: isCulled reads the one for the current level, so
    // "Ambient_" stands in both. "Aura_Buff" is thus skipped at Low and played at Medium.
    controller.particlesToCullOnMedium = {"Ambient_"};

    // If this fails the template handle stays as it was; with none set, UI plays are refused once
    // no pooled camera is left.
    if (GameObject* uiCamera = engine::instantiate(kUICameraTemplate, parent)) {
        uiCamera->setActive(false);
        controller.uiParticleCamTemplate = uiCamera->getComponent<UIParticleCamera>();
    }
    controller.uiParticleCamPosition = kFirstUICameraPosition;
    return templates;
}

engine::Camera* makeParticleCamera(GameObject* parent) {
    GameObject* object = GameObject::create("ParticleCamera", parent);
    // The controller's boot searches by this tag, not by the object's name. The camera gets its
    // target texture later, when showParticles first needs it.
    object->setTag(ParticleController::kParticleCameraTag);
    auto* camera = object->addComponent<engine::Camera>();
    camera->backgroundColor = Color::clear;
    camera->setEnabled(false);
    return camera;
}

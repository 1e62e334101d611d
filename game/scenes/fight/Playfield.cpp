/*
 * Assembles the fight's world as a tree of objects under one root and hands the session driver the
 * references it works with. Small helpers place an object and put a picture on it; the build steps
 * use them for scenery, hero, enemy and campfire, and note what the timelines move in a shared
 * PlayfieldParts. The timelines are built last, because they take their targets from those parts
 * and from fields set on the driver just before. The camera is fitted out by a separate call that
 * needs nothing from the tree.
 */
#include "game/scenes/fight/Playfield.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/ParticleSystem.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/VectorRenderer.h"
#include "game/scenes/fight/FightEffects.h"
#include "game/scenes/fight/FightLayouts.h"
#include "game/scenes/fight/FightTimelines.h"
#include "game/scenes/widgets/Palette.h"
#include "gameplay/avatar/AvatarPartTemplate.h"
#include "gameplay/avatar/HeroHolder.h"
#include "gameplay/camera/CameraShake.h"
#include "gameplay/camera/GameCameraAdjuster.h"
#include "gameplay/camera/InteractionWoodenArea.h"
#include "gameplay/scenery/BackgroundManager.h"
#include "gameplay/scenery/Enemy.h"
#include "gameplay/scenery/WorldScale.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "ui/screen/CameraAdjuster.h"

using engine::GameObject;
using engine::Vector3;
using namespace playfield;

namespace {

// Drawing order of the world: scenery behind, the fighters, the track (24..29), the markers
// (40..44), effects (50), the veils in front of everything.
constexpr int kSignOrder = -5;
// The fire takes three orders in a row: -4 for the campfire, -3 for its lit picture and -2 for the
// embers.
constexpr int kCampfireOrder = -4;
// The ice block uses the next order, 16, so it covers the enemy and still lies behind the hero's
// shield at 23.
constexpr int kEnemyOrder = 15;
constexpr int kVeilOrder = 100;

// Takes the path below art/ without its ending: "enemies/enemy_bat_1" loads
// "art/enemies/enemy_bat_1.svg".
std::shared_ptr<engine::Picture> art(const std::string& id) {
    return engine::Picture::load("art/" + id + ".svg");
}

// The pivot is a fraction of the picture, counted from its bottom: {0.5, 0} stands the picture on
// the object's position, the default centres it there. The size is left alone here; the shield,
// the ice block and the bolt set their own on the returned renderer.
engine::VectorRenderer* drawn(GameObject* object, const std::string& artId, int order,
                              engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto* renderer = object->addComponent<engine::VectorRenderer>();
    renderer->picture = art(artId);
    renderer->pixelsPerUnit = kWorldPixelsPerUnit;
    renderer->pivot = pivot;
    renderer->sortingOrder = order;
    return renderer;
}

// The position is local, so a child's offset adds to its parent's: the shield at 3.7 under a mover
// at about -5.31 ends up at about -1.61 in the world.
GameObject* at(const char* name, GameObject* parent, Vector3 position) {
    GameObject* object = GameObject::create(name, parent);
    object->transform()->setLocalPosition(position);
    return object;
}

// A plain rectangle far larger than any screen, for the fades over the whole world.
engine::VectorRenderer* veil(GameObject* parent, const char* name, engine::Color colour, int order) {
    GameObject* object = GameObject::create(name, parent);
    auto* renderer = object->addComponent<engine::VectorRenderer>();
    renderer->picture = engine::Picture::fromSvg(
        std::string(name),
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" viewBox=\"0 0 8 8\">"
        "<rect width=\"8\" height=\"8\" fill=\"#ffffff\"/></svg>");
    // Larger than the view of any screen shape, with room for the shake.
    renderer->size = {26, 46};
    // Alpha starts at 0 whatever the given colour holds, so a new veil hides nothing until a
    // timeline's alpha curve raises it.
    renderer->color = {colour.r, colour.g, colour.b, 0};
    renderer->sortingOrder = order;
    return renderer;
}

void buildScenery(GameObject* root) {
    GameObject* backgrounds = at("Backgrounds", root, {0, 0, 0});
    auto* manager = backgrounds->addComponent<BackgroundManager>();
    // Drawn 544 pixels wide, not 540: the renderer keeps big pictures at widths of whole
    // multiples of eight, and a picture drawn at its raster's own size is a plain copy instead of
    // a scaled one. The two spare pixels each side lie off the screen.
    manager->PixelsPerUnit = kWorldPixelsPerUnit * 540.0f / 544.0f;
    manager->HeightOffset = 0;
    for (const char* name : {"background_forest", "background_cave", "background_snow", "background_desert"})
        manager->AllBackgrounds.push_back(art(std::string("backgrounds/") + name));

    GameObject* sign = at("WoodenSign", root, {0, kGroundY, 0});
    // The pivot lies 4% up the picture, which sinks the foot of the sign slightly below the ground
    // line.
    drawn(sign, "scenery/sign_wilds", kSignOrder, {0.5f, 0.04f});
    auto* area = sign->addComponent<InteractionWoodenArea>();
    area->TheWildsSVG = art("scenery/sign_wilds");
    area->QuestGuildSVG = art("scenery/sign_guild");
}

void buildHero(GameObject* root, PlayfieldParts& parts) {
    // The mover sits at -4.96 - 0.354, about -5.31. That is the bottom edge of the character's
    // picture, so feet drawn 10 pixels higher land on the ground line.
    parts.heroMover = at("HeroMover", root, {kHeroX, kGroundY - kFeetAbovePicture, 0});
    // Hero parts draw at 10 pixels a unit; this brings them to the world's scale.
    GameObject* scale = at("HeroScale", parts.heroMover, {0, 0, 0});
    // A part 100 pixels tall is 10 units at the avatar's own scale; times s it becomes 100 /
    // kWorldPixelsPerUnit, the same measure as the rest of the world.
    const float s = AvatarPartTemplate::kPixelsPerUnit / kWorldPixelsPerUnit;
    scale->transform()->setLocalScale({s, s, 1});
    parts.heroIdle = at("HeroIdle", scale, {0, 0, 0});
    parts.heroHolder = root->addComponent<HeroHolder>();
    parts.heroHolder->HeroMover = parts.heroMover;
    parts.heroHolder->HeroIdleAnimation = parts.heroIdle;

    // Hangs from the mover beside HeroScale, so it follows the hero's lunges but its size stays in
    // world units. At 7.9 tall around 3.7 it reaches from just below the feet to about 7.65 above
    // the mover.
    parts.heroShield = at("HeroShield", parts.heroMover, {0, 3.7f, 0});
    parts.heroShieldRenderer = drawn(parts.heroShield, "fx/shield_bubble", 23);
    parts.heroShieldRenderer->size = {7.2f, 7.9f};
    parts.heroShield->setActive(false);

    parts.potionIcon = at("PotionIcon", parts.heroMover, {0, 9, 0});
    drawn(parts.potionIcon, "potions/potion_strength", 45);
    parts.potionIcon->setActive(false);
}

void buildEnemy(GameObject* root, PlayfieldParts& parts) {
    // Three nested objects keep the motions apart: timelines shift the mover, hits and kills
    // squash EnemyPop, and breathing and landings squash EnemyIdle. Nested scales multiply, so a
    // hit at 0.88 during a breath at 1.03 gives about 0.91; on one shared object the two would
    // overwrite each other.
    parts.enemyMover = at("EnemyMover", root, {kEnemyX, kGroundY - kFeetAbovePicture, 0});
    parts.enemyPop = at("EnemyPop", parts.enemyMover, {0, 0, 0});
    parts.enemyIdle = at("EnemyIdle", parts.enemyPop, {0, 0, 0});
    GameObject* body = at("EnemyBody", parts.enemyIdle, {0, 0, 0});
    parts.enemyRenderer = drawn(body, "enemies/enemy_dummy_1", kEnemyOrder, {0.5f, 0});
    // The renderer starts with no picture; Enemy receives it below together with the pictures to
    // choose from.
    parts.enemyRenderer->picture = nullptr;
    // A child of the mover and not of EnemyPop, so the defeat burst keeps its place while the kill
    // shrinks the enemy to nothing.
    parts.enemyCentre = at("EnemyCentre", parts.enemyMover, {0, 3.4f, 0})->transform();

    // Must sit on the root: buildFightTimelines looks for Enemy there to hand it the idle
    // animation, and skips that step when it finds none.
    auto* enemy = root->addComponent<Enemy>();
    enemy->EnemyRenderer = parts.enemyRenderer;
    enemy->TutorialEnemy = art("enemies/enemy_dummy_1");
    enemy->TutorialEnemyVariants = {art("enemies/enemy_dummy_2"), art("enemies/enemy_dummy_3")};
    for (const char* name : {"enemy_bat_1", "enemy_slime_1", "enemy_thief_1", "enemy_goblin_1",
                             "enemy_mushroom_1", "enemy_skeleton_1", "enemy_ghost_1", "enemy_wolf_1",
                             "enemy_slime_2", "enemy_bat_2", "enemy_golem_1", "enemy_dragon_1"})
        enemy->AllEnemies.push_back(art(std::string("enemies/") + name));

    // The ice block laid over a frozen enemy, with snow drifting round it.
    parts.frozenEffect = at("EnemyFrozen", parts.enemyMover, {0, 0, 0});
    auto* block = drawn(parts.frozenEffect, "fx/frozen_block", kEnemyOrder + 1, {0.5f, 0});
    block->size = {7.4f, 8.1f};
    buildFrozenSnow(parts.frozenEffect);
    parts.frozenEffect->setActive(false);

    parts.lightningBolt = at("LightningBolt", parts.enemyMover, {0, 4.5f, 0});
    drawn(parts.lightningBolt, "fx/lightning_bolt", 46)->size = {4.3f, 7.8f};
    parts.lightningBolt->setActive(false);
}

void buildCampfire(GameObject* root, PlaytimeOverseer& overseer) {
    // Shares the enemy's spot on the ground. The lit picture and the embers are its children, so
    // the flames need both objects active, while hiding the campfire hides everything.
    GameObject* campfire = at("Campfire", root, {kEnemyX, kGroundY - kFeetAbovePicture, 0});
    drawn(campfire, "scenery/campfire", kCampfireOrder, {0.5f, 0});
    GameObject* lit = at("CampfireLit", campfire, {0, 0, 0});
    drawn(lit, "scenery/campfire_lit", kCampfireOrder + 1, {0.5f, 0});
    auto* embers = GameObject::create("Embers", lit)->addComponent<engine::ParticleSystem>();
    embers->main.startLifetime = {1.0f, 1.8f};
    embers->main.startSpeed = {1.0f, 2.0f};
    embers->main.startSize = {0.12f, 0.25f};
    embers->main.startColor = palette::strength;
    embers->main.startColorMax = palette::gold;
    // Negative gravity lets the embers drift upwards.
    embers->main.gravityModifier = -0.05f;
    embers->shape.type = engine::ParticleShape::Box;
    embers->shape.boxSize = {2.4f, 0.4f};
    // With lifetimes of 1.0 to 1.8 seconds, 8 a second keeps roughly 8 to 14 embers in the air.
    embers->emission.rateOverTime = 8;
    embers->sortingOrder = kCampfireOrder + 2;
    embers->transform()->setLocalPosition({0, 2.2f, 0});
    overseer.campfireSprite = campfire;
    overseer.campfireActivatedEffect = lit;
    lit->setActive(false);
    campfire->setActive(false);
}

} // namespace

PlayfieldParts buildPlayfield(PlaytimeOverseer& overseer) {
    PlayfieldParts parts;
    parts.root = GameObject::create("Playfield");
    buildScenery(parts.root);
    buildHero(parts.root, parts);
    buildEnemy(parts.root, parts);
    buildCampfire(parts.root, overseer);

    GameObject* layouts = at("PuzzleLayouts", parts.root, {0, 0, 0});
    // Each layout gets its own puzzle at the ground's centre, the point its control points are
    // measured from.
    for (const FightLayout& layout : fightLayouts())
        buildFightLayout(layouts, layout, {0, kGroundY, 0});

    parts.nightVeil = veil(parts.root, "NightVeil", palette::night, kVeilOrder);
    // One order below the night veil, so a fade to night also covers a red flash.
    parts.redVeil = veil(parts.root, "RedVeil", palette::danger, kVeilOrder - 1);

    overseer.enemySVGRenderer = parts.enemyRenderer;
    overseer.enemyFrozenEffect = parts.frozenEffect;
    overseer.hero = parts.heroHolder;
    overseer.heroShieldBubble = parts.heroShield;
    // The overlay material and the ice colour must be set before the timelines are built: the ice
    // potion's timeline copies both from the driver at that moment and would otherwise keep the
    // earlier values.
    overseer.SVGOverlayMaterial = std::make_shared<engine::Material>();
    overseer.iceOverlayColor = {palette::ice.r, palette::ice.g, palette::ice.b, 0.55f};
    buildFightTimelines(parts, overseer);
    return parts;
}

void equipFightCamera(engine::Camera& camera) {
    // Half the visible height: 17 shows 34 units from top to bottom.
    camera.orthographicSize = 17;
    camera.backgroundColor = palette::sky;
    auto* adjuster = camera.gameObject()->addComponent<GameCameraAdjuster>();
    adjuster->BackgroundColorWilds = palette::forest;
    // The width guard takes its default size from this adjuster, so the adjuster has to exist
    // first.
    adjuster->BackgroundColorQuest = palette::sky;
    // The track's ends, outline included, span 18.62 units: on screens narrower than the thin
    // size (20) shows them, the camera backs off until they are in view with a little room.
    auto* minimum = camera.gameObject()->addComponent<CameraAdjuster>();
    // Leaves 0.19 units beside each end of the track. A screen 0.45 times as wide as it is tall
    // needs a size of 19 / 0.45 / 2, about 21.1, which is more than the 20 it would otherwise get.
    minimum->minimumWidth = 19;
    minimum->defaultOrthographicSize = adjuster->OrthographicSizeSuperThin;
    camera.gameObject()->addComponent<CameraShake>();
}

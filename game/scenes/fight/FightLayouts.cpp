#include "game/scenes/fight/FightLayouts.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/VectorRenderer.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/animation/parts/SimpleAnimationScale.h"
#include "fx/motion/SimpleSpinner.h"
#include "game/scenes/fight/Curves.h"
#include "game/scenes/fight/FightEffects.h"
#include "gameplay/puzzle/BezierSpline.h"
#include "gameplay/puzzle/BezierSplineMesh.h"
#include "gameplay/puzzle/Puzzle.h"
#include "gameplay/scenery/WorldScale.h"

using engine::Color32;
using engine::GameObject;
using engine::Vector3;

namespace {

// Drawing order on the track, above the fighters (10..21) and below the effects (40).
constexpr int kTrackOrder = 24;

struct MeshLook {
    const char* name;
    float halfWidth;
    int order;
};
// Outline, wood band, groove, ice overlay: the puzzle recolours them in this order.
constexpr MeshLook kTrackMeshes[] = {{"TrackOutline", 0.46f, kTrackOrder},
                                     {"TrackBand", 0.32f, kTrackOrder + 1},
                                     {"TrackGroove", 0.07f, kTrackOrder + 2},
                                     {"TrackIce", 0.34f, kTrackOrder + 3}};

const std::vector<Color32> kStandardColours{
    {43, 29, 58, 255}, {255, 248, 231, 255}, {160, 100, 58, 255}, {127, 216, 240, 153}};
const std::vector<Color32> kIceColours{
    {46, 66, 112, 255}, {141, 215, 228, 255}, {96, 174, 204, 255}, {200, 240, 255, 170}};

std::shared_ptr<engine::Picture> art(const char* id) {
    return engine::Picture::load(std::string("art/") + id + ".svg");
}

engine::VectorRenderer* drawn(GameObject* object, const char* artId, int order) {
    auto* renderer = object->addComponent<engine::VectorRenderer>();
    renderer->picture = art(artId);
    renderer->pixelsPerUnit = kWorldPixelsPerUnit;
    renderer->sortingOrder = order;
    return renderer;
}

// A pop from nothing to a little over full size and back, on the object's own animator.
SimpleAnimator* popIn(GameObject* object, float duration, float from = 0.0f) {
    auto* animator = object->addComponent<SimpleAnimator>();
    animator->duration = duration;
    auto* scale = object->addComponent<SimpleAnimationScale>();
    scale->targetTransform = object->transform();
    scale->scaleAll = fightcurves::eased({{0, from}, {duration * 0.6f, 1.22f}, {duration, 1}});
    return animator;
}

BezierSplineMesh* trackMesh(GameObject* parent, const char* name, float halfWidth, int order) {
    GameObject* object = GameObject::create(name, parent);
    auto* mesh = object->addComponent<BezierSplineMesh>();
    mesh->meshWidth = halfWidth;
    mesh->meshSegmentSize = 0.02f;
    mesh->roundEndVertexCount = 16;
    object->addComponent<engine::MeshRenderer>()->sortingOrder = order;
    return mesh;
}

} // namespace

const std::vector<FightLayout>& fightLayouts() {
    // World units from the ground's centre. Six segments of equal length each, their handles a
    // sixth of the way to the neighbouring points, so the paddle runs at an even speed and the
    // window (measured along t) is as wide everywhere on the track.
    static const std::vector<FightLayout> layouts{
        // Half an ellipse from the left edge of the ground to the right, high over both fighters.
        {"PuzzleRainbow",
         {{-8.85f, 0.00f, 0},
          {-8.54f, 1.81f, 0},
          {-8.57f, 3.76f, 0},
          {-7.92f, 5.44f, 0},
          {-7.28f, 7.12f, 0},
          {-6.30f, 8.96f, 0},
          {-4.98f, 10.08f, 0},
          {-3.66f, 11.21f, 0},
          {-1.66f, 12.20f, 0},
          {0.00f, 12.20f, 0},
          {1.66f, 12.20f, 0},
          {3.66f, 11.21f, 0},
          {4.98f, 10.08f, 0},
          {6.30f, 8.96f, 0},
          {7.28f, 7.12f, 0},
          {7.92f, 5.44f, 0},
          {8.57f, 3.76f, 0},
          {8.54f, 1.81f, 0},
          {8.85f, 0.00f, 0}},
         true},
        // Two humps over the fighters with a dip between them.
        {"PuzzleGullWing",
         {{-8.85f, 0.00f, 0},
          {-8.51f, 1.71f, 0},
          {-8.52f, 3.58f, 0},
          {-7.83f, 5.13f, 0},
          {-7.14f, 6.67f, 0},
          {-6.01f, 8.75f, 0},
          {-4.70f, 9.27f, 0},
          {-3.40f, 9.79f, 0},
          {-1.57f, 8.25f, 0},
          {0.00f, 8.25f, 0},
          {1.57f, 8.25f, 0},
          {3.40f, 9.79f, 0},
          {4.70f, 9.27f, 0},
          {6.01f, 8.75f, 0},
          {7.14f, 6.67f, 0},
          {7.83f, 5.12f, 0},
          {8.52f, 3.58f, 0},
          {8.51f, 1.71f, 0},
          {8.85f, 0.00f, 0}},
         false},
    };
    return layouts;
}

Puzzle* buildFightLayout(GameObject* parent, const FightLayout& layout, Vector3 groundCentre) {
    GameObject* root = GameObject::create(layout.name, parent);
    root->transform()->setLocalPosition(groundCentre);
    auto* spline = root->addComponent<BezierSpline>();
    spline->points = layout.points;
    auto* puzzle = root->addComponent<Puzzle>();
    puzzle->includeAsOptionForTutorial = layout.allowedInTutorial;
    puzzle->spline = spline;

    for (const MeshLook& look : kTrackMeshes) {
        BezierSplineMesh* mesh = trackMesh(root, look.name, look.halfWidth, look.order);
        spline->meshes.emplace_back(mesh);
        puzzle->splineMeshes.emplace_back(mesh);
    }
    puzzle->splineMeshColorsStandard = kStandardColours;
    puzzle->splineMeshColorsIce = kIceColours;

    // The gold window and, inside it, the brighter centre where a hit is critical.
    BezierSplineMesh* window = trackMesh(root, "TargetWindow", 0.36f, kTrackOrder + 4);
    window->renderPartialSpline = true;
    window->roundPartialEnds = true;
    window->spline = spline;
    window->meshColor = engine::Color(Color32{255, 211, 77, 255});
    puzzle->partialSplineMesh = window;
    // A touch wider than the window and near white, so it stands out of the gold at a glance.
    BezierSplineMesh* centre = trackMesh(root, "CriticalCentre", 0.40f, kTrackOrder + 5);
    centre->renderPartialSpline = true;
    centre->spline = spline;
    centre->meshColor = engine::Color(Color32{255, 250, 200, 255});
    puzzle->criticalSplineMesh = centre;

    GameObject* target = GameObject::create("Target", root);
    drawn(target, "targets/target_normal", 40);
    popIn(target, 0.28f);
    puzzle->target = target;
    // Clear of the rail (outline half width 0.46) by a little more than the marker's radius, so
    // the marker hangs just inside the track beside its window.
    puzzle->targetStandOff = 1.85f;
    puzzle->targetNormalSVG = art("targets/target_normal");
    puzzle->targetCoinSVG = art("targets/target_coin");
    puzzle->targetMegaCoinSVG = art("targets/target_megacoin");
    puzzle->targetQuestSVG = art("targets/target_quest");
    GameObject* glow = GameObject::create("MegaCoinGlow", target);
    drawn(glow, "fx/star_burst", 39)->color = {1, 0.9f, 0.4f, 0.85f};
    glow->addComponent<SimpleSpinner>()->speed = 90;
    puzzle->megaCoinGlow = glow;

    GameObject* paddle = GameObject::create("Paddle", root);
    drawn(paddle, "targets/paddle", 42);
    puzzle->paddle = paddle;
    GameObject* strength = GameObject::create("PaddleStrength", paddle);
    drawn(strength, "fx/flame", 41)->size = {1.3f, 1.7f};
    strength->transform()->setLocalPosition({0, 0.9f, 0});
    puzzle->paddleStrengthEffect = strength;
    GameObject* shield = GameObject::create("PaddleShield", paddle);
    drawn(shield, "fx/shield_bubble", 43)->size = {2.6f, 2.8f};
    puzzle->paddleShield = shield;

    GameObject* frozen = GameObject::create("FrozenTrack", root);
    frozen->transform()->setLocalPosition({0, 7, 0});
    buildFrozenSnow(frozen);
    puzzle->frozenSplineEffect = frozen;

    GameObject* miss = GameObject::create("MissMark", root);
    // A cross where the paddle was.
    drawn(miss, "fx/miss_mark", 44)->size = {2.8f, 2.8f};
    popIn(miss, 0.3f);
    puzzle->missIcon = miss;

    puzzle->hitEffectID = FightEffectIds::TargetHit;
    puzzle->hitEffectTransform = GameObject::create("HitEffect", root)->transform();
    return puzzle;
}

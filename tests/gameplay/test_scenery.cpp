// The enemy of each stage, the scenery and its ambience, the fight camera's shake, size and
// colour, and the wooden sign.

#include "engine/core/PlayerPrefs.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/Screen.h"
#include "engine/core/render/VectorRenderer.h"
#include "foundation/random/PRNG.h"
#include "fx/animation/ShakeParams.h"
#include "fx/bus/FxMessages.h"
#include "gameplay/camera/CameraShake.h"
#include "gameplay/camera/GameCameraAdjuster.h"
#include "gameplay/camera/InteractionWoodenArea.h"
#include "gameplay/scenery/AssetName.h"
#include "gameplay/scenery/BackgroundManager.h"
#include "gameplay/scenery/Enemy.h"
#include "tests/gameplay/SessionFixture.h"
#include "ui/screen/CameraAdjuster.h"

#include <set>

using sessiontest::questOf;

namespace {

// Builds an empty drawing in memory under an asset path, since the tests look at the name taken
// from that path and at the width, not at any artwork. The width matters for the backgrounds,
// whose tiles are spaced by it.
std::shared_ptr<engine::Picture> picture(const std::string& name, float width = 540) {
    return engine::Picture::fromSvg("art/test/" + name + ".svg",
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                                        std::to_string(width) + "\" height=\"100\"/>");
}

// Puts an enemy with its renderer into the session fixture. The roster holds three pictures and
// the training dummy is kept apart from it. One name is in mixed case on purpose, because stage
// data may spell it differently.
class SceneryTest : public sessiontest::SessionTest {
protected:
    Enemy* enemy = nullptr;
    SceneryTest() {
        engine::GameObject* object = engine::GameObject::create("Enemy");
        enemy = object->addComponent<Enemy>();
        enemy->EnemyRenderer = object->addComponent<engine::VectorRenderer>();
        enemy->TutorialEnemy = picture("enemy_dummy_1");
        for (const char* name : {"enemy_bat_1", "Enemy_Slime_12", "enemy_thief_1"})
            enemy->AllEnemies.push_back(picture(name));
        // The renderer and the pictures are assigned before the first frame, so the enemy finds
        // them when it starts.
        step();
    }
};

} // namespace

TEST_F(SceneryTest, EachStageShowsItsEnemyAndTheBeatenLastOneStays) {
    boot();
    auto quest = questOf({1, 2});
    // Written in lower case while the roster has Enemy_Slime_12, so the stage finds its picture
    // only if case is ignored.
    quest->Stages[1].Enemy = "enemy_slime_12";
    overseer->startNewSession(quest, true);
    EXPECT_EQ(enemy->CurrentEnemyType(), "bat");
    EXPECT_EQ(enemy->EnemyRenderer->picture, enemy->AllEnemies[0]);
    hit();
    // Long enough for the transition to finish and the next stage to bring in its enemy.
    runFor(3.5f);
    EXPECT_EQ(assetName(enemy->CurrentEnemy().get()), "enemy_slime_12");
    EXPECT_EQ(enemy->CurrentEnemyType(), "slime");
    // A level takes as many normal hits as its number, so level 2 needs two. There is no third
    // stage to switch to afterwards.
    hit();
    hit();
    runFor(3.5f);
    EXPECT_EQ(enemy->CurrentEnemyType(), "slime") << "the beaten last enemy stays on screen";
}

// Lookup by name ignores case and also finds the dummy, which is not in the roster; an unknown
// name gives null. For a random list, asking for none gives an empty list, while asking for four
// out of three gives null, so callers must check the pointer.
TEST_F(SceneryTest, RosterListsAndTheTrainingDummy) {
    EXPECT_EQ(enemy->GetEnemySVG("ENEMY_DUMMY_1"), enemy->TutorialEnemy);
    EXPECT_EQ(enemy->GetEnemySVG("enemy_ghost_9"), nullptr);
    EXPECT_EQ(enemy->GetRandomUniqueEnemyList(0)->size(), 0u);
    EXPECT_EQ(enemy->GetRandomUniqueEnemyList(4), nullptr);
    auto three = enemy->GetRandomUniqueEnemyList(3);
    // A set drops duplicates, so a size of 3 means that three different enemies were drawn.
    EXPECT_EQ(std::set<Enemy::Asset>(three->begin(), three->end()).size(), 3u);
    // Two generators with the same seed are needed, because drawing from one generator twice would
    // continue its sequence. Equal seeds must give the same order.
    PRNG a(7), b(7);
    EXPECT_EQ(enemy->GetRandomOrderedEnemyList(a), enemy->GetRandomOrderedEnemyList(b));
    EXPECT_FALSE(enemy->IsTutorialEnemy());
}

// That the loop plays on through a switch to the same place is heard on the real scenes
// (FightSoundsTest in tests/game).
TEST_F(SceneryTest, BackgroundsTileAndNameTheirAmbientLoop) {
    auto* manager = engine::GameObject::create("Backgrounds")->addComponent<BackgroundManager>();
    // At 100 pixels per unit a picture 540 wide covers 5.4 units. Five tiles centred on zero
    // therefore run from -2 × 5.4 = -10.8 to 2 × 5.4 = 10.8.
    manager->PixelsPerUnit = 100;
    manager->AllBackgrounds = {picture("background_forest", 540), picture("background_cave_1", 540)};
    step();
    manager->SwitchToBackground("BACKGROUND_FOREST");
    step();
    ASSERT_EQ(manager->gameObject()->childCount(), 5u);
    EXPECT_EQ(manager->gameObject()->child(0)->name(), "Background_1");
    EXPECT_FLOAT_EQ(manager->gameObject()->child(0)->transform()->localPosition().x, -10.8f);
    EXPECT_FLOAT_EQ(manager->gameObject()->child(4)->transform()->localPosition().x, 10.8f);
    EXPECT_EQ(BackgroundManager::ambientKeyFor("background_forest"), "AMBIENT_forest");
    // The ambient key keeps just the place: the background prefix and the trailing number are
    // dropped, and the result is in lower case whatever the asset's spelling.
    EXPECT_EQ(BackgroundManager::ambientKeyFor("Background_Cave_1"), "AMBIENT_cave");

    manager->SwitchToBackground("background_nowhere");
    step();
    EXPECT_EQ(manager->CurrentBackground(), manager->AllBackgrounds[0]) << "an unknown name changes nothing";
    EXPECT_EQ(manager->gameObject()->childCount(), 5u);
}

TEST_F(SceneryTest, TheShakeOnlyMovesTheCameraWhileItShakes) {
    auto* cameraObject = engine::GameObject::create("Camera");
    cameraObject->addComponent<engine::Camera>();
    auto* shake = cameraObject->addComponent<CameraShake>();
    step();
    // Something else moves the camera: without a shake nothing pulls it back.
    cameraObject->transform()->setPosition({3, 1, -10});
    step(5);
    EXPECT_EQ(cameraObject->transform()->position().x, 3.0f);

    NotificationServer::instance().postNotification(kShakeShake, std::any(ShakeParams(2, 1)));
    float most = 0;
    // Fifty frames are about 0.83 seconds, during which the shake may move the camera by at most
    // 0.2 from its base at x 3. The lower bound after the loop makes sure that it moved at all.
    for (int i = 0; i < 50; ++i) {
        step();
        const engine::Vector3 p = cameraObject->transform()->position();
        most = std::max({most, std::fabs(p.x - 3), std::fabs(p.y - 1)});
        EXPECT_LE(std::fabs(p.x - 3), 0.2f + 1e-4f);
    }
    EXPECT_GT(most, 0.02f);
    // Brings the total to 80 frames, about 1.3 seconds, by which time the shake must have ended.
    step(30);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(cameraObject->transform()->position().x, 3.0f) << "back at its base once the shake ends";

    // Switched off: a request only stops a running shake.
    CameraShake::toggleShake();
    EXPECT_FALSE(CameraShake::isShakeOn());
    NotificationServer::instance().postNotification(kShakeShake, std::any(ShakeParams(2, 1)));
    step(10);
    EXPECT_EQ(cameraObject->transform()->position().x, 3.0f);
    // A stored value of 5 counts as off, and toggling from there stores 1 rather than some other
    // number.
    engine::PlayerPrefs::setInt(CameraShake::kPreferenceKey, 5);
    EXPECT_FALSE(CameraShake::isShakeOn());
    CameraShake::toggleShake();
    EXPECT_EQ(engine::PlayerPrefs::getInt(CameraShake::kPreferenceKey), 1);
}

TEST_F(SceneryTest, TheFightCameraFitsThinScreensAndTakesTheQuestKindsColour) {
    const struct {
        int w, h;
        float size;
    } screens[] = {{1080, 1920, 17}, {1080, 2160, 20}, {540, 960, 17}};
    // The first and last screens have the same 9:16 shape at different resolutions and must get
    // the same size, so the shape decides and not the pixel count. The taller 1:2 screen gets the
    // larger size.
    for (const auto& s : screens) {
        engine::Screen::setSize(s.w, s.h);
        auto* object = engine::GameObject::create("FightCamera");
        auto* camera = object->addComponent<engine::Camera>();
        auto* adjuster = object->addComponent<GameCameraAdjuster>();
        adjuster->BackgroundColorWilds = engine::Color::green;
        adjuster->BackgroundColorQuest = engine::Color::blue;
        step();
        EXPECT_EQ(camera->orthographicSize, s.size) << s.w << " x " << s.h;
        engine::destroy(object);
        // The destroyed camera gets a frame to go before the next one is made.
        step();
    }
    engine::Screen::reset();

    // A window resized while the game runs: the size follows its new shape, and a camera that
    // also keeps a minimum width gets it on a screen narrower than the thin size was chosen for.
    {
        engine::Screen::setSize(540, 960);
        auto* object = engine::GameObject::create("FightCamera");
        auto* camera = object->addComponent<engine::Camera>();
        object->addComponent<GameCameraAdjuster>();
        auto* minimum = object->addComponent<CameraAdjuster>();
        // The orthographic size is half the visible height, so a width of 19 needs at least 19 × h
        // / (2 × w).
        minimum->minimumWidth = 19;
        minimum->defaultOrthographicSize = 20;
        step();
        EXPECT_EQ(camera->orthographicSize, 17);
        const struct {
            int w, h;
            float size;
        } resized[] = {{1080, 2160, 20}, {866, 1876, 21}, {900, 2100, 23}, {540, 960, 17}};
        for (const auto& r : resized) {
            engine::Screen::setSize(r.w, r.h);
            step();
            EXPECT_EQ(camera->orthographicSize, r.size) << r.w << " x " << r.h;
            EXPECT_GE(camera->orthographicSize * 2 * r.w / r.h, 19.0f) << "the track's width shows";
        }
        engine::destroy(object);
        step();
        engine::Screen::reset();
    }

    auto* object = engine::GameObject::create("FightCamera");
    auto* camera = object->addComponent<engine::Camera>();
    auto* adjuster = object->addComponent<GameCameraAdjuster>();
    adjuster->BackgroundColorWilds = engine::Color::green;
    adjuster->BackgroundColorQuest = engine::Color::blue;
    auto* sign = engine::GameObject::create("Sign");
    // The area is never given a renderer by the test; it has to pick up this one on its own
    // object.
    sign->addComponent<engine::VectorRenderer>();
    auto* area = sign->addComponent<InteractionWoodenArea>();
    area->TheWildsSVG = picture("sign_wilds");
    area->QuestGuildSVG = picture("sign_guild");
    step();
    boot();
    // The second argument of questOf marks a wilds quest. Colour and sign are checked after a
    // switch in the running scene, so both must follow a new session and not just the first.
    overseer->startNewSession(questOf({1}, true), true);
    step(2);
    EXPECT_EQ(camera->backgroundColor, engine::Color::green);
    EXPECT_EQ(area->svgRenderer->picture, area->TheWildsSVG);
    overseer->startNewSession(questOf({1}, false), true);
    step(2);
    EXPECT_EQ(camera->backgroundColor, engine::Color::blue);
    EXPECT_EQ(area->svgRenderer->picture, area->QuestGuildSVG);
    // The training dummies show the wilds' sign although they are no wilds quest.
    auto training = questOf({1}, false);
    training->Stages[0].Enemy = "enemy_dummy_1";
    overseer->startNewSession(training, true);
    step(2);
    EXPECT_EQ(area->svgRenderer->picture, area->TheWildsSVG);
}

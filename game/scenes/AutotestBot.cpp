#include "game/scenes/AutotestBot.h"

#include "devtools/autotest/AutotestAvatarCustomisation.h"
#include "devtools/autotest/AutotestController.h"
#include "devtools/autotest/AutotestControllerBooter.h"
#include "devtools/autotest/AutotestGifCapture.h"
#include "devtools/autotest/AutotestStabOMatic.h"
#include "devtools/autotest/AutotestTask.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "game/scenes/widgets/Widgets.h"
#include "gameplay/hud/GameViewPanel.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelMover.h"

#include <initializer_list>
#include <string_view>
#include <utility>

using engine::GameObject;

namespace autotestbot {
namespace {

// The fingertip is at (30, 8) of the 100 x 120 picture.
GameObject* fingerImage(GameObject* parent, const char* name, const char* art) {
    GameObject* object = GameObject::create(name, parent);
    auto* rect = object->addComponent<engine::RectTransform>();
    rect->setSizeDelta({200, 240});
    rect->setPivot({0.30f, 1 - 8.0f / 120.0f});
    auto* image = object->addComponent<engine::Image>();
    image->picture = widgets::art(art);
    image->raycastTarget = false;
    return object;
}

GameObject* panelObject(const MenuRoot& root, std::string_view name) {
    for (PanelMover* mover : root.canvas->getComponentsInChildren<PanelMover>(true))
        if (mover->gameObject()->name() == name) return mover->gameObject();
    return nullptr;
}

template <class Task>
Task* weighted(GameObject* object, int priority, std::initializer_list<std::pair<const char*, int>> entries) {
    if (!object) return nullptr;
    auto* task = object->addComponent<Task>();
    task->priority = priority;
    for (const auto& [name, weight] : entries)
        task->lootTableEntries.push_back({name, weight, 0});
    return task;
}

} // namespace

void build(const MenuRoot& root) {
    GameObject* object = GameObject::create("AutotestController", root.canvas);
    object->addComponent<engine::RectTransform>()->stretchToParent();
    GameObject* mover = GameObject::create("AutotestFinger", object);
    mover->addComponent<engine::RectTransform>()->setSizeDelta({0, 0});
    auto* bot = object->addComponent<AutotestController>();
    bot->fingerMover = mover;
    bot->fingerUp = fingerImage(mover, "FingerUp", "finger/finger_up");
    bot->fingerDown = fingerImage(mover, "FingerDown", "finger/finger_down");
    bot->fingerDown->setActive(false);
    mover->setActive(false);
    object->addComponent<AutotestGifCapture>();
}

void addTasks(const MenuRoot& root) {
    // The fight: the HUD's object carries the fight bot.
    if (auto* hud = engine::findObjectOfType<GameViewPanel>(true))
        hud->gameObject()->addComponent<AutotestStabOMatic>()->priority = 10;
    // The title: mostly into the guild, now and then the wilds or another hero.
    weighted<AutotestLootButton>(
        panelObject(root, "FitoutPanel"), 5,
        {{"PlayButton", 6}, {"WildsButton", 3}, {"ChooseButton", 4}, {"NextHero", 1}});
    // The wardrobe: dress the hero, swipe the carousels, now and then off to the prize machine.
    weighted<AutotestAvatarCustomisation>(panelObject(root, "AvatarCustomisationPanel"), 5,
                                          {{"PlayButton", 3},
                                           {"PrizeMachineButton", 3},
                                           {"RandomAvatarButton", 2},
                                           {"TotalLevelButton", 1},
                                           {"BodyScrollView", 2},
                                           {"WeaponScrollView", 2},
                                           {"HatScrollView", 2}});
    // The prize machine: pull, wear the prize or pull again, or leave.
    weighted<AutotestLootButton>(
        panelObject(root, "PrizeMachinePanel"), 5,
        {{"BuyButton", 4}, {"EquipButton", 3}, {"UnlockMoreButton", 2}, {"CloseButtonGraphic", 1}});
    // Messages over everything else are dismissed with a tap.
    weighted<AutotestLootButton>(panelObject(root, "FullScreenMessage"), 50, {{"FullScreenMessage", 1}});
}

AutotestControllerBooter* makeBooter() {
    return GameObject::create("AutotestControllerBooter")->addComponent<AutotestControllerBooter>();
}

} // namespace autotestbot

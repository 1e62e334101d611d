// The frame passes walk live lists instead of the whole scene: they must still run in scene
// order whatever order components were enabled in, follow moves in the hierarchy, and leave out
// components that are inactive, disabled, destroyed or have no hook for the pass.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Order {
    std::vector<std::string> seen;
};

struct Named : Component {
    Order* order;
    std::string tag;
    Named(Order* o, std::string t) : order(o), tag(std::move(t)) {}
    void update() override { order->seen.push_back(tag); }
};

// Takes part in no frame pass.
struct Inert : Component {
    int value = 0;
};

// Only starts.
struct StartsOnly : Component {
    int starts = 0;
    void start() override { ++starts; }
};

class FrameListsTest : public ::testing::Test {
protected:
    Engine engine;
    Order order;
    std::vector<std::string> frame() {
        order.seen.clear();
        engine.step(1.0f / 60.0f);
        return order.seen;
    }
    GameObject* object(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::create(name, parent);
        go->addComponent<Named>(&order, name);
        return go;
    }
};

using Names = std::vector<std::string>;

TEST_F(FrameListsTest, UpdatesRunInSceneOrderWhateverOrderTheyWereEnabledIn) {
    GameObject* a = object("a");
    GameObject* b = object("b");
    GameObject* b1 = object("b1", b);
    GameObject* b2 = object("b2", b);
    GameObject* c = object("c");
    b1->addComponent<Named>(&order, "b1'"); // a second component on the same object
    // Switched off and back on in reverse order: the lists still follow the hierarchy.
    for (GameObject* o : {a, b, c})
        o->setActive(false);
    for (GameObject* o : {c, b2, b, a})
        o->setActive(true);
    frame(); // starts
    EXPECT_EQ(frame(), (Names{"a", "b", "b1", "b1'", "b2", "c"}));

    c->setSiblingIndex(0);
    EXPECT_EQ(frame(), (Names{"c", "a", "b", "b1", "b1'", "b2"}));
    b1->setParent(a);
    EXPECT_EQ(frame(), (Names{"c", "a", "b1", "b1'", "b", "b2"}));
    b2->setSiblingIndex(0);
    b->setParent(nullptr); // back to the end of the roots
    EXPECT_EQ(frame(), (Names{"c", "a", "b1", "b1'", "b", "b2"}));
    // Objects kept across loads come after every scene's objects.
    a->setDontDestroyOnLoad(true);
    EXPECT_EQ(frame(), (Names{"c", "b", "b2", "a", "b1", "b1'"}));
}

TEST_F(FrameListsTest, OnlyLiveComponentsWithTheHookAreListed) {
    for (int i = 0; i < 50; ++i)
        GameObject::create("inert")->addComponent<Inert>();
    GameObject* a = object("a");
    GameObject* b = object("b");
    auto* starter = GameObject::create("starter")->addComponent<StartsOnly>();
    EXPECT_EQ(engine.list(ListId::Update).size(), 2u);
    EXPECT_EQ(engine.list(ListId::LateUpdate).size(), 0u);
    EXPECT_EQ(engine.list(ListId::Start).size(), 3u);
    frame();
    EXPECT_EQ(starter->starts, 1);
    EXPECT_EQ(engine.list(ListId::Start).size(), 0u); // started components leave the start list

    a->getComponent<Named>()->setEnabled(false);
    b->setActive(false);
    EXPECT_EQ(engine.list(ListId::Update).size(), 0u);
    EXPECT_EQ(frame(), Names{});
    b->setActive(true);
    destroy(a);
    EXPECT_EQ(frame(), (Names{"b"}));
    EXPECT_EQ(engine.list(ListId::Update).size(), 1u);
}

TEST_F(FrameListsTest, ChangesDuringAPassApplyFromTheNextPass) {
    struct Switcher : Component {
        Handle<Component> target;
        bool on = false;
        void update() override {
            if (Component* t = target.get()) t->setEnabled(on);
        }
    };
    auto* first = GameObject::create("first")->addComponent<Switcher>();
    GameObject* late = object("late");
    GameObject* spawned = nullptr;
    struct Spawner : Component {
        Order* order;
        GameObject** out;
        Spawner(Order* o, GameObject** r) : order(o), out(r) {}
        void update() override {
            if (*out) return;
            *out = GameObject::create("spawned");
            (*out)->addComponent<Named>(order, "spawned");
        }
    };
    GameObject::create("spawner")->addComponent<Spawner>(&order, &spawned);
    first->target = late->getComponent<Named>();
    // Disabled earlier in the same pass: skipped. Created during the pass: starts next frame.
    EXPECT_EQ(frame(), Names{});
    EXPECT_EQ(frame(), (Names{"spawned"}));
    // Enabled during the pass, ahead of where the walk is: joins from the next pass.
    first->on = true;
    EXPECT_EQ(frame(), (Names{"spawned"}));
    EXPECT_EQ(frame(), (Names{"late", "spawned"}));
}

TEST_F(FrameListsTest, RegistriesHoldTheLiveCanvasesAndCameras) {
    GameObject* camGo = GameObject::create("cam");
    auto* cam = camGo->addComponent<Camera>();
    auto* back = GameObject::create("back")->addComponent<Camera>();
    back->depth = -1;
    GameObject* ui = GameObject::create("ui");
    auto* canvas = ui->addComponent<Canvas>();
    GameObject* inner = GameObject::create("inner", ui);
    auto* nested = inner->addComponent<Canvas>();
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, cam}));
    EXPECT_EQ(Canvas::allCanvases(), (std::vector<Canvas*>{canvas, nested}));
    camGo->setActive(false);
    nested->setEnabled(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back}));
    EXPECT_EQ(Canvas::allCanvases(), (std::vector<Canvas*>{canvas}));
    destroyImmediate(ui);
    camGo->setActive(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, cam}));
    EXPECT_TRUE(Canvas::allCanvases().empty());
}

} // namespace

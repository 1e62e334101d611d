/*
 * Exercises the life of game objects and components: hook order, activation, destruction, handles,
 * queries, transforms and messages. Probe components write their hooks into a shared Journal as
 * "name.hook"; tests act, step the engine and compare the entries taken since the last look. Some
 * hooks run inside the call that causes them and others wait for a frame, so where step() stands
 * in a test is part of what is checked. The fixture gives each test a new engine and journal.
 */
#include "Probe.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;

namespace {

class ObjectsTest : public ::testing::Test {
protected:
    Journal journal; // outlives the engine, whose shutdown still reports onDestroy
    // Members are destroyed in reverse order, so this must stay below the journal the probes write
    // to.
    Engine engine;
    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.step(1.0f / 60.0f);
    }
    // Hands over the entries and empties the journal, so each comparison covers only what happened
    // since the previous call.
    std::vector<std::string> take() {
        auto e = journal.entries;
        journal.entries.clear();
        return e;
    }
};

TEST_F(ObjectsTest, HooksRunInTheDocumentedOrder) {
    auto* go = GameObject::create("a");
    go->addComponent<Probe>(&journal, "p");
    // awake and onEnable run inside addComponent on an active object; start waits for the first
    // frame, just before the first update.
    EXPECT_EQ(take(), (std::vector<std::string>{"p.awake", "p.onEnable"}));
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"p.start", "p.update", "p.lateUpdate"}));
    go->setActive(false);
    step();
    // onDisable comes once from setActive, and the step after it adds no update because the object
    // is inactive.
    EXPECT_EQ(take(), (std::vector<std::string>{"p.onDisable"}));
    go->setActive(true);
    destroy(go);
    // Enabling again repeats neither awake nor start, and the destroy request has not reached the
    // hooks yet.
    EXPECT_EQ(take(), (std::vector<std::string>{"p.onEnable"}));
    step();
    // An object marked for destruction still gets its update and lateUpdate in that frame; it is
    // disabled and destroyed after them.
    EXPECT_EQ(take(), (std::vector<std::string>{"p.update", "p.lateUpdate", "p.onDisable", "p.onDestroy"}));
}

TEST_F(ObjectsTest, ObjectsCreatedDuringAFrameStartOnTheNext) {
    struct Spawner : Component {
        Journal* j;
        explicit Spawner(Journal* journal) : j(journal) {}
        bool done = false;
        void update() override {
            // Spawns once only. Without the flag the second step would make another probe and its
            // entries would mix with the expected ones.
            if (done) return;
            done = true;
            GameObject::create("spawned")->addComponent<Probe>(j, "s");
        }
    };
    GameObject::create("spawner")->addComponent<Spawner>(&journal);
    step();
    // The spawned probe wakes at once, but the frame in progress does not start or update it, so
    // nothing gets an update before its start.
    EXPECT_EQ(take(), (std::vector<std::string>{"s.awake", "s.onEnable"}));
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"s.start", "s.update", "s.lateUpdate"}));
}

TEST_F(ObjectsTest, InactiveObjectsWakeOnFirstActivation) {
    auto* parent = GameObject::create("parent");
    parent->setActive(false);
    auto* child = GameObject::create("child", parent);
    // A component added under an inactive parent does not wake, although its own object was never
    // switched off. Its awake is kept until the parent's activation reaches it.
    child->addComponent<Probe>(&journal, "c");
    step();
    EXPECT_TRUE(take().empty());
    parent->setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"c.awake", "c.onEnable"}));
}

TEST_F(ObjectsTest, DestroyIsDeferredAndHandlesReadNoneAfterwards) {
    auto* go = GameObject::create("doomed");
    auto* child = GameObject::create("child", go);
    auto* probe = child->addComponent<Probe>(&journal, "p");
    Handle<GameObject> hGo(go);
    Handle<Probe> hProbe(probe);
    // The request marks the object and leaves it usable until the frame ends, so the handle to it
    // and the one to its child's component still resolve.
    destroy(go);
    EXPECT_TRUE(hGo);
    EXPECT_TRUE(hGo->isDestroyPending());
    EXPECT_EQ(hProbe.get(), probe);
    step();
    EXPECT_FALSE(hGo);
    // The child's component went with the root, so its handle reads none too, though only the root
    // was named in destroy().
    EXPECT_FALSE(hProbe);
    EXPECT_EQ(journal.count("p.onDestroy"), 1);
    // A new object in the freed slot is not mistaken for the old one.
    auto* other = GameObject::create("other");
    // A handle must not match by address alone: the new object may occupy the same storage, and
    // both checks fail if it is taken for the old one.
    EXPECT_FALSE(hGo);
    EXPECT_NE(Handle<GameObject>(other), hGo);
}

TEST_F(ObjectsTest, DelayedDestroyWaitsForTheGameTime) {
    auto* go = GameObject::create("later");
    Handle<GameObject> h(go);
    destroy(go, 0.5f);
    // 20 frames are about 0.33 s, short of the 0.5 s delay; 20 more bring it to about 0.67 s, past
    // it.
    step(20);
    EXPECT_TRUE(h);
    step(20);
    EXPECT_FALSE(h);
}

TEST_F(ObjectsTest, DestroyingAComponentKeepsItsObject) {
    auto* go = GameObject::create("host");
    auto* p = go->addComponent<Probe>(&journal, "p");
    // Takes effect inside the call, so the checks need no step.
    destroyImmediate(p);
    EXPECT_EQ(go->getComponent<Probe>(), nullptr);
    EXPECT_EQ(journal.count("p.onDestroy"), 1);
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(ObjectsTest, QueriesFollowChildOrderAndActivity) {
    auto* root = GameObject::create("root");
    auto* a = GameObject::create("a", root);
    auto* b = GameObject::create("b", root);
    auto* pa = a->addComponent<Probe>(&journal, "a");
    auto* pb = b->addComponent<Probe>(&journal, "b");
    EXPECT_EQ(root->getComponentInChildren<Probe>(), pa);
    EXPECT_EQ(root->getComponentsInChildren<Probe>(), (std::vector<Probe*>{pa, pb}));
    a->setActive(false);
    // Inactive objects are passed over unless the caller passes true, so the first match moves
    // from a to b.
    EXPECT_EQ(root->getComponentInChildren<Probe>(), pb);
    EXPECT_EQ(root->getComponentInChildren<Probe>(true), pa);
    EXPECT_EQ(findObjectOfType<Probe>(), pb);
    EXPECT_EQ(findObjectsOfType<Probe>(true).size(), 2u);
    // Lookup by name skips inactive objects, with the same result as if the object were not there.
    EXPECT_EQ(GameObject::find("a"), nullptr);
    EXPECT_EQ(GameObject::find("b"), b);
    b->setSiblingIndex(0);
    EXPECT_EQ(root->child(0), b);
    // The search upwards begins at the component's own object, so it finds itself before any
    // parent.
    EXPECT_EQ(pb->getComponentInParent<Probe>(), pb);
}

// Activity in the hierarchy is kept with each object rather than worked out by walking up:
// every change of an ancestor's activity or of the parent must reach the whole subtree.
TEST_F(ObjectsTest, ActivityInTheHierarchyFollowsEveryAncestorAndMove) {
    auto* shown = GameObject::create("shown");
    auto* hidden = GameObject::create("hidden");
    hidden->setActive(false);
    auto* panel = GameObject::create("panel", shown);
    auto* row = GameObject::create("row", panel);
    auto* label = GameObject::create("label", row);
    auto* probe = label->addComponent<Probe>(&journal, "label");
    step();
    const std::vector<GameObject*> below{panel, row, label};
    // Writes one digit for each object in the order panel, row, label, so "100" means that only
    // the panel is active in the hierarchy.
    auto activity = [&] {
        std::string out;
        for (GameObject* o : below)
            out += o->activeInHierarchy() ? '1' : '0';
        return out;
    };
    // The moves build on each other: each starts from the tree the one before left, so they cannot
    // be reordered or removed singly without new expected values.
    struct Move {
        const char* what;
        std::function<void()> act;
        const char* expected; // panel, row, label
    } moves[] = {
        {"the panel goes under a hidden parent", [&] { panel->setParent(hidden, false); }, "000"},
        {"a child is made under it", [&] { GameObject::create("new", row); }, "000"},
        {"the hidden parent shows", [&] { hidden->setActive(true); }, "111"},
        {"the row hides", [&] { row->setActive(false); }, "100"},
        {"the hidden parent hides again", [&] { hidden->setActive(false); }, "000"},
        {"the row shows while its ancestors are hidden", [&] { row->setActive(true); }, "000"},
        {"the panel moves back under the shown root", [&] { panel->setParent(shown, false); }, "111"},
        {"the label becomes a root", [&] { label->setParent(nullptr, false); }, "111"},
        {"the panel hides: the label, now a root, stays", [&] { panel->setActive(false); }, "001"},
        {"the label goes back under the hidden panel", [&] { label->setParent(row, false); }, "000"},
    };
    for (const Move& m : moves) {
        m.act();
        EXPECT_EQ(activity(), m.expected) << m.what;
    }
    // The label was put back under a hidden panel, so its component counts as inactive though it
    // was never disabled itself. Showing the panel is enough to change that.
    EXPECT_FALSE(probe->isActiveAndEnabled());
    panel->setActive(true);
    EXPECT_TRUE(probe->isActiveAndEnabled());
    EXPECT_EQ(GameObject::create("made under an active row", row)->activeInHierarchy(), true);
}

TEST_F(ObjectsTest, TransformsComposeThroughTheParentChain) {
    auto* parent = GameObject::create("parent");
    auto* child = GameObject::create("child", parent);
    parent->transform()->setLocalPosition({10, 0, 0});
    parent->transform()->setLocalEulerAngles({0, 0, 90});
    parent->transform()->setLocalScale({2, 2, 1});
    child->transform()->setLocalPosition({1, 0, 0});
    Vector3 world = child->transform()->position();
    // Scale applies first, then rotation, then position: (1, 0) becomes (2, 0), the 90 degree turn
    // makes it (0, 2), and adding 10 to x gives (10, 2).
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    // Going back through the inverse must undo all three steps and return the child's local (1,
    // 0).
    Vector3 back = parent->transform()->inverseTransformPoint(world);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);

    // Reparenting keeps the world placement when asked, else the local one.
    child->setParent(nullptr, true);
    // As a root its local position equals its world position, so the local value is now (10, 2).
    EXPECT_NEAR(child->transform()->position().y, 2, 1e-4);
    child->setParent(parent, false);
    // Without keeping the world placement that local (10, 2) is carried over unchanged, even
    // though the parent now moves it elsewhere in the world.
    EXPECT_NEAR(child->transform()->localPosition().y, 2, 1e-4);
}

TEST_F(ObjectsTest, MessagesSkipComponentsThatDoNotHandleThem) {
    // Has no handler for any message, which shows that a broadcast passes over such a component
    // and still reaches the next one on the same object.
    struct Silent : Component {};
    auto* root = GameObject::create("root");
    root->addComponent<Silent>();
    auto* p = root->addComponent<Probe>(&journal, "root");
    auto* child = GameObject::create("child", root);
    child->addComponent<Probe>(&journal, "child");
    auto* hidden = GameObject::create("hidden", root);
    hidden->addComponent<Probe>(&journal, "hidden");
    hidden->setActive(false);
    // Discards the awake, enable and disable entries of the setup, so the comparisons below see
    // messages only.
    take();

    root->broadcastMessage("ping");
    EXPECT_EQ(take(), (std::vector<std::string>{"root.ping", "child.ping"}));
    root->broadcastMessage("ping", {}, {.includeInactive = true});
    EXPECT_EQ(take(), (std::vector<std::string>{"root.ping", "child.ping", "hidden.ping"}));
    child->sendMessageUpwards("ping");
    // Upwards the order is reversed: the child itself hears the message first, then its parent.
    EXPECT_EQ(take(), (std::vector<std::string>{"child.ping", "root.ping"}));
    root->sendMessage("add", 5);
    EXPECT_EQ(p->total, 5);
    // A message without a receiver is no error and leaves no entry.
    root->sendMessage("nobody handles this");
    EXPECT_TRUE(take().empty());
    // Disabled components still receive messages, as in the original engine.
    p->setEnabled(false);
    // Drops the onDisable entry, so only the message itself is compared.
    take();
    root->sendMessage("ping");
    EXPECT_EQ(take(), (std::vector<std::string>{"root.ping"}));
}

TEST_F(ObjectsTest, ARemovalDuringUpdateIsSafe) {
    // The killer was created before the victim, so its update runs first and removes an object
    // whose own update is still due in the same frame.
    struct Killer : Component {
        Handle<GameObject> victim;
        void update() override {
            // The handle is resolved on each update, so in a later frame it would read null and
            // nothing would be destroyed twice.
            if (GameObject* v = victim.get()) destroyImmediate(v);
        }
    };
    auto* killer = GameObject::create("killer")->addComponent<Killer>();
    auto* victim = GameObject::create("victim");
    victim->addComponent<Probe>(&journal, "v");
    killer->victim = victim;
    step();
    // The victim is skipped in the frame that removed it, yet its onDestroy still runs exactly
    // once.
    EXPECT_EQ(journal.count("v.update"), 0);
    EXPECT_EQ(journal.count("v.onDestroy"), 1);
}

} // namespace

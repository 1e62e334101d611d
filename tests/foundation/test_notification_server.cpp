/*
 * Registers callbacks with the NotificationServer under an owner and a name, posts that name and
 * compares the recorded calls. Most tests let their callbacks append to one shared list, so that
 * both who was called and in which order can be checked. The bus is a single shared instance that
 * delivers only while an engine plays, hence the step made before each fixture test. Much of the
 * rest concerns changes made while a post is running and owners that are destroyed without being
 * removed.
 */
#include "tests/foundation/FoundationFixture.h"

#include "foundation/bus/NotificationServer.h"
#include "gameplay/bus/GameplayMessages.h"

#include <any>
#include <string>
#include <vector>

using engine::GameObject;
using foundationtest::FoundationTest;

namespace {

class NotificationServerTest : public FoundationTest {
protected:
    NotificationServerTest() { step(); } // the bus delivers only while the engine plays

    NotificationServer& bus = NotificationServer::instance();
    std::vector<std::string> calls;
};

TEST_F(NotificationServerTest, ObserversAreCalledInRegistrationOrderPayloadActionFirst) {
    auto* first = GameObject::create("first");
    auto* second = GameObject::create("second");
    // One record can hold two callbacks, one that takes the payload and one that takes nothing.
    // Both run, the payload one first, before the next owner's turn.
    bus.addObserver(
        first, kHitTarget,
        [&](const std::any& payload) {
            // The bool is promoted to int by to_string, so true is recorded as "1".
            calls.push_back("first:" + std::to_string(std::any_cast<bool>(payload)));
        },
        [&] { calls.push_back("first:simple"); });
    bus.addObserver(second, "hittarget", [&] { calls.push_back("second"); });

    // Registered as kHitTarget and as "hittarget", posted in capitals: names match without regard
    // to case.
    bus.postNotification("HITTARGET", std::any(true));
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "first:simple", "second"}));
}

TEST_F(NotificationServerTest, APostWithoutPayloadHandsAnEmptyValue) {
    auto* owner = GameObject::create("owner");
    // A callback that takes a payload also runs for posts that carry none, so it must test
    // has_value() before a cast; std::any_cast to a value type throws on an empty std::any.
    bool sawEmpty = false;
    bus.addObserver(owner, kCoinCountDidChange,
                    [&](const std::any& payload) { sawEmpty = !payload.has_value(); });
    bus.postNotification(kCoinCountDidChange);
    EXPECT_TRUE(sawEmpty);
}

TEST_F(NotificationServerTest, AnOwnerObservesANameOnce) {
    auto* owner = GameObject::create("Hero");
    bus.addObserver(owner, kHitTarget, [&] { calls.push_back("a"); });
    // The name differs only in case, so this counts as a duplicate. The first callback stays, the
    // second is discarded, and the error quotes the name as the refused call spelled it.
    bus.addObserver(owner, "hittarget", [&] { calls.push_back("b"); });
    EXPECT_TRUE(loggedError("[NotificationServer] Notification already exists: Hero hittarget"));
    bus.postNotification(kHitTarget);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(bus.observerExists(owner, "HITTARGET"));
}

TEST_F(NotificationServerTest, RemovalIgnoresCaseAndAllowsRegisteringAgain) {
    auto* owner = GameObject::create("owner");
    bus.addObserver(owner, kLevelTransitionMid, [&] { calls.push_back("old"); });
    bus.removeObserver(owner, "leveltransitionmid");
    bus.postNotification(kLevelTransitionMid);
    EXPECT_TRUE(calls.empty());
    bus.addObserver(owner, kLevelTransitionMid, [&] { calls.push_back("new"); });
    bus.postNotification(kLevelTransitionMid);
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
    // The absence of errors shows that the removal took the record out completely; a leftover
    // would have made the second registration a duplicate.
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(NotificationServerTest, APostDeliversToTheObserversItStartedWith) {
    auto* a = GameObject::create("a");
    auto* b = GameObject::create("b");
    auto* late = GameObject::create("late");
    // This callback changes the list it is being called from. The first post keeps to the
    // observers it began with, so b is still called after its removal and late has to wait for the
    // second post.
    bus.addObserver(a, "Tick", [&] {
        calls.push_back("a");
        // The callback runs on both posts; without this test the second run would register late
        // again and log a duplicate error.
        if (!bus.observerExists(late, "Tick"))
            bus.addObserver(late, "Tick", [&] { calls.push_back("late"); });
        bus.removeObserver(b, "Tick");
    });
    bus.addObserver(b, "Tick", [&] { calls.push_back("b"); });

    bus.postNotification("Tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"})); // b was in the snapshot; late was not
    calls.clear();
    bus.postNotification("Tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

TEST_F(NotificationServerTest, APostFromAnObserverIsDeliveredAtOnce) {
    auto* a = GameObject::create("a");
    auto* b = GameObject::create("b");
    // The inner post runs to its end inside this callback, so "inner-b" is recorded before the
    // outer post gets to b. Posting calls straight through and queues nothing, so the state a
    // callback leaves must be ready for nested posts.
    bus.addObserver(a, "Outer", [&] {
        calls.push_back("outer-a");
        bus.postNotification("Inner");
    });
    bus.addObserver(b, "Outer", [&] { calls.push_back("outer-b"); });
    bus.addObserver(b, "Inner", [&] { calls.push_back("inner-b"); });
    bus.postNotification("Outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer-a", "inner-b", "outer-b"}));
}

TEST_F(NotificationServerTest, RecordsOfDestroyedOwnersAreSkippedAndDropped) {
    auto* gone = GameObject::create("gone");
    auto* stays = GameObject::create("stays");
    struct Counter {
        int hits = 0;
    };
    // The count of shared owners shows whether the bus still keeps the callback: the lambda holds
    // one reference, the test the other.
    auto counter = std::make_shared<Counter>();
    bus.addObserver(gone, kHitTarget, [counter] { ++counter->hits; });
    bus.addObserver(stays, kHitTarget, [&] { calls.push_back("stays"); });
    // The owner goes at once and without removeObserver, which leaves the bus holding a record for
    // a dead object.
    engine::destroyImmediate(gone);

    bus.postNotification(kHitTarget);
    EXPECT_EQ(counter->hits, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"stays"}));
    EXPECT_EQ(bus.observerCount(kHitTarget), 1u);
    EXPECT_EQ(counter.use_count(), 1) << "the dead record, with its callback, is gone from the bus";
}

TEST_F(NotificationServerTest, AnOwnerDestroyedDuringAPostIsNotCalledByIt) {
    auto* killer = GameObject::create("killer");
    auto* victim = GameObject::create("victim");
    // The victim was registered before the post began, so it belongs to the observers this post
    // set out to call. Each owner must therefore be checked for life just before its turn, not
    // only at the start. An observer that was merely removed is still called.
    bus.addObserver(killer, "Boom", [&] { engine::destroyImmediate(victim); });
    bus.addObserver(victim, "Boom", [&] { calls.push_back("victim"); });
    bus.postNotification("Boom");
    EXPECT_TRUE(calls.empty());
}

TEST_F(NotificationServerTest, ComponentsCanOwnRecords) {
    auto* object = GameObject::create("panel");
    auto* component = object->addComponent<engine::Component>();
    // The component and the object it sits on count as two owners, so the same name is no
    // duplicate. Destroying the component ends its own record only.
    bus.addObserver(component, "Ping", [&] { calls.push_back("component"); });
    bus.addObserver(object, "Ping", [&] { calls.push_back("object"); });
    engine::destroyImmediate(component);
    bus.postNotification("Ping");
    EXPECT_EQ(calls, (std::vector<std::string>{"object"}));
}

TEST_F(NotificationServerTest, ClearingForgetsEveryRecord) {
    auto* owner = GameObject::create("owner");
    bus.addObserver(owner, "A", [&] { calls.push_back("a"); });
    bus.addObserver(owner, "B", [&] { calls.push_back("b"); });
    bus.clearAllNotifications();
    bus.postNotification("A");
    bus.postNotification("B");
    EXPECT_TRUE(calls.empty());
    // Registering the same owner and name again must work after clearing, as no old record is left
    // to make it a duplicate.
    bus.addObserver(owner, "A", [&] { calls.push_back("a"); });
    bus.postNotification("A");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(NotificationServerTest, OddCallsChangeNothingAndLogNothing) {
    auto* owner = GameObject::create("owner");
    bus.postNotification("NobodyListens");
    bus.removeObserver(owner, "NobodyListens");
    // A record with two empty callbacks is accepted quietly, and posting to it has to pass over
    // both.
    bus.addObserver(owner, "Empty", Notification::Action{}, Notification::SimpleAction{});
    bus.postNotification("Empty");
    EXPECT_EQ(errorCount(), 0);
    // A missing owner, in contrast, is reported as an error, and its callback is not run by the
    // post.
    bus.addObserver(nullptr, "Orphan", [&] { calls.push_back("orphan"); });
    EXPECT_TRUE(loggedError("[NotificationServer]"));
    bus.postNotification("Orphan");
    EXPECT_TRUE(calls.empty());
}

TEST_F(NotificationServerTest, DumpListsEveryRecord) {
    auto* owner = GameObject::create("Listener");
    bus.addObserver(owner, kHitTarget, [] {});
    bus.dumpListForNotification(kHitTarget);
    EXPECT_TRUE(logged(engine::LogType::Info, "############### Listener HitTarget"));
}

// The fixture would step an engine before the test body starts, so this test stands on its own and
// builds the engine itself.
TEST(NotificationServerNotPlaying, RegistersBeforeTheFirstFrameButDeliversOnlyWhilePlaying) {
    foundationtest::resetFoundationStores();
    // Declared outside the block because the callback refers to it and a post is made after the
    // engine has gone.
    int hits = 0;
    {
        engine::Engine engine;
        auto* owner = GameObject::create("early");
        NotificationServer::instance().addObserver(owner, "Ping", [&] { ++hits; });
        NotificationServer::instance().postNotification("Ping");
        EXPECT_EQ(hits, 0);
        // Registration made before this first step still holds; only the post made before it was
        // lost, and it is not delivered late.
        engine.step(1 / 60.f);
        NotificationServer::instance().postNotification("Ping");
        EXPECT_EQ(hits, 1);
    }
    NotificationServer::instance().postNotification("Ping"); // no engine: nothing runs
    EXPECT_EQ(hits, 1);
    // This comes after the last post: the callback registered above refers to a local variable
    // that ends with the test.
    foundationtest::resetFoundationStores();
}

} // namespace

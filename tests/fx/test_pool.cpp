// The object pool: copies made and reused in order, what is counted as idle and out, the pool's
// calls to its items, and items or pools that are destroyed behind its back.

#include "fx/pool/PoolableObject.h"
#include "tests/fx/PoolFixture.h"

#include <memory>

namespace {

using engine::GameObject;
using engine::Handle;
using fxtest::PoolTest;

TEST_F(PoolTest, TakingFromAnEmptyPoolMakesActiveCopiesNamedLikeTheTemplate) {
    ComponentObjectPool pool;
    GameObject* a = pool.nextObjectThatMatches(spark);
    GameObject* b = pool.nextObjectThatMatches(spark);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a, spark);
    for (GameObject* copy : {a, b}) {
        EXPECT_EQ(copy->name(), "Spark");
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_EQ(copy->childCount(), 1u);
        EXPECT_EQ(poolable(copy)->myPool(), &pool);
    }
    // Each copy is already active when the pool tells it that it is leaving, so items may rely on
    // that in their exit call.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit(active)", "exit(active)"}));
    // The template itself is not counted, only the copies made from it.
    EXPECT_EQ(pool.activeObjectsCount(spark), 2);
    EXPECT_EQ(pool.pooledObjectsCount(spark), 0);
    EXPECT_EQ(poolable(spark)->poolKey(), "spark");
}

TEST_F(PoolTest, GivenBackObjectsAreReusedInTheOrderTheyCameBack) {
    ComponentObjectPool pool;
    GameObject* container = GameObject::create("Container");
    pool.containerParent = container;
    GameObject* a = pool.nextObjectThatMatches(spark);
    GameObject* b = pool.nextObjectThatMatches(spark);
    // Returned as a, then b, and handed out in that same order below: the pool is a queue, and a
    // stack would give b first.
    pool.returnObject(a);
    pool.returnObject(b);
    for (GameObject* idle : {a, b}) {
        EXPECT_FALSE(idle->activeSelf());
        EXPECT_EQ(idle->parent(), container);
        EXPECT_EQ(poolable(idle)->reuseIndex(), 1);
        // An idle item keeps its link to the pool, so a later give-back still finds its way.
        EXPECT_EQ(poolable(idle)->myPool(), &pool);
    }
    EXPECT_EQ(pool.pooledObjectsCount(spark), 2);
    EXPECT_EQ(pool.activeObjectsCount(spark), 0);

    EXPECT_EQ(pool.nextObjectThatMatches(spark), a);
    EXPECT_EQ(pool.nextObjectThatMatches(spark), b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool.pooledObjectsCount(spark), 0);
    EXPECT_EQ(pool.activeObjectsCount(spark), 2);
}

TEST_F(PoolTest, AnItemThatRefusesReuseIsDestroyedOnGiveBack) {
    ComponentObjectPool pool;
    GameObject* a = pool.nextObjectThatMatches(spark);
    // Makes the item answer that it must not be kept when the pool takes it back.
    poolable(a)->keepOnEnter = false;
    Handle<GameObject> handle(a);
    pool.returnObject(a);
    step();
    EXPECT_TRUE(handle.isNone());
    EXPECT_EQ(pool.pooledObjectsCount(spark), 0);
    EXPECT_EQ(pool.activeObjectsCount(spark), 0);
    // The refusal affects that one object; the pool goes on making new copies.
    EXPECT_NE(pool.nextObjectThatMatches(spark), nullptr);
}

TEST_F(PoolTest, ATimedObjectSwitchesOffButStaysOut) {
    engine::Templates::registerTemplate("Flash", [](GameObject* parent) {
        GameObject* root = GameObject::create("Flash", parent);
        root->addComponent<PoolableObject>()->timeToLive = 2;
        return root;
    });
    GameObject* flash = engine::instantiate("Flash");
    flash->setActive(false);
    ComponentObjectPool pool;
    GameObject* copy = pool.nextObjectThatMatches(flash);
    // 19 frames of 0.1 s make 1.9 s, under the 2 s limit, and two more make 2.1 s. Stopping at
    // exactly 2.0 would hang on how the float sum rounds.
    step(19, 0.1f);
    EXPECT_TRUE(copy->activeSelf());
    step(2, 0.1f);
    EXPECT_FALSE(copy->activeSelf());
    // Running out of time only deactivates the object. It is not queued for reuse until someone
    // gives it back, so the next request has to make another copy.
    EXPECT_EQ(pool.activeObjectsCount(flash), 1);
    GameObject* next = pool.nextObjectThatMatches(flash);
    EXPECT_NE(next, copy);
    EXPECT_EQ(pool.activeObjectsCount(flash), 2);
}

TEST_F(PoolTest, ReturnInactiveObjectsGivesBackEveryActiveItemAndLeavesSwitchedOffOnes) {
    ComponentObjectPool pool;
    std::vector<GameObject*> out;
    for (int i = 0; i < 4; ++i)
        out.push_back(pool.nextObjectThatMatches(spark));
    out[1]->setActive(false);
    // Despite the name, it is the active items that go back. The one switched off above stays
    // counted as out: 4 - 1 = 3 returned.
    pool.returnInactiveObjects();
    EXPECT_EQ(pool.pooledObjectsCount(spark), 3);
    EXPECT_EQ(pool.activeObjectsCount(spark), 1);
    // Each item taken back this way is asked through its enter call, unlike with
    // returnAllObjects().
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter"), 3);
}

TEST_F(PoolTest, ReturnAllObjectsQueuesEverythingWithoutAskingTheItems) {
    ComponentObjectPool pool;
    GameObject* container = GameObject::create("Container");
    pool.containerParent = container;
    std::vector<GameObject*> out{pool.nextObjectThatMatches(spark), pool.nextObjectThatMatches(spark)};
    // This call takes switched-off items too, where returnInactiveObjects() passes them by.
    out[0]->setActive(false);
    // Drops the exit entries from the two takes, so that whatever is found later comes from the
    // return.
    journal.clear();
    pool.returnAllObjects();
    for (GameObject* o : out) {
        EXPECT_FALSE(o->activeSelf());
        // The items end up without a parent even though a container is set; only single give-backs
        // place them under it.
        EXPECT_EQ(o->parent(), nullptr);
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(pool.activeObjectsCount(spark), 0);
    EXPECT_EQ(pool.pooledObjectsCount(spark), 2);
}

TEST_F(PoolTest, ObjectsWithoutAPoolablePartAreRefusedWithTheirName) {
    GameObject* plain = engine::instantiate("Plain");
    ComponentObjectPool pool;
    const std::string line = "[ComponentObjectPool] Universal Object Pool only works with types that inherit "
                             "from PoolableComponent: [Plain]";
    EXPECT_EQ(pool.nextObjectThatMatches(plain), nullptr);
    EXPECT_TRUE(loggedError(line));
    // Emptied so that the second check can only be met by a message from returnObject().
    log.lines.clear();
    pool.returnObject(plain);
    EXPECT_TRUE(loggedError(line));
    // A refused object is left as it was, neither switched off nor queued.
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_EQ(pool.activeObjectsCount(plain), 0);
    EXPECT_EQ(pool.pooledObjectsCount(plain), 0);
    EXPECT_EQ(pool.nextObjectThatMatches(nullptr), nullptr);
}

TEST_F(PoolTest, AGiveBackOfAnIdleItemIsIgnoredSoNoObjectIsHandedOutTwice) {
    ComponentObjectPool pool;
    GameObject* a = pool.nextObjectThatMatches(spark);
    pool.returnObject(a);
    pool.returnObject(a);
    EXPECT_EQ(pool.pooledObjectsCount(spark), 1);
    // The index moved once, so the second call stopped before touching the item.
    EXPECT_EQ(poolable(a)->reuseIndex(), 1);
    GameObject* first = pool.nextObjectThatMatches(spark);
    GameObject* second = pool.nextObjectThatMatches(spark);
    EXPECT_EQ(first, a);
    // Had the item been queued twice, both requests would have received the same object and two
    // users would share it.
    EXPECT_NE(second, a);
}

TEST_F(PoolTest, ItemsDestroyedElsewhereAreDroppedAndTheIdleOnesLogged) {
    ComponentObjectPool pool;
    GameObject* a = pool.nextObjectThatMatches(spark);
    GameObject* b = pool.nextObjectThatMatches(spark);
    GameObject* c = pool.nextObjectThatMatches(spark);
    pool.returnObject(a);
    pool.returnObject(b);
    engine::destroy(a); // idle, destroyed before the frame ends
    engine::destroy(c); // out
    // Destroyed items drop out of the counts at once, before any frame: two idle less a leaves
    // one, and c alone was out, which leaves none.
    EXPECT_EQ(pool.pooledObjectsCount(spark), 1);
    EXPECT_EQ(pool.activeObjectsCount(spark), 0);
    step();
    // The dead entry of a was ahead of b in the queue. The pool logs it, skips it and goes on to
    // the next idle item instead of making a new one.
    EXPECT_EQ(pool.nextObjectThatMatches(spark), b);
    EXPECT_TRUE(loggedError("[ComponentObjectPool] Had trouble dequeing an pooled item for: spark"));
    pool.returnAllObjects();
    pool.returnInactiveObjects();
    // Only b comes back; c, destroyed while out, is neither revived nor counted.
    EXPECT_EQ(pool.pooledObjectsCount(spark), 1);
}

TEST_F(PoolTest, ReturnSelfToPoolGoesBackOrIsDestroyedWhenThePoolIsGone) {
    auto pool = std::make_unique<ComponentObjectPool>();
    GameObject* a = pool->nextObjectThatMatches(spark);
    GameObject* b = pool->nextObjectThatMatches(spark);
    poolable(a)->returnSelfToPool();
    EXPECT_EQ(pool->pooledObjectsCount(spark), 1);
    EXPECT_FALSE(a->activeSelf());

    Handle<GameObject> orphan(b);
    pool.reset(); // its owner went away while b was out
    // Items see null once their pool is gone, not a dangling pointer, and that is what lets the
    // next call choose destruction.
    EXPECT_EQ(poolable(b)->myPool(), nullptr);
    poolable(b)->returnSelfToPool();
    step();
    EXPECT_TRUE(orphan.isNone());

    // Instantiated directly, so it has never belonged to a pool, and it ends the same way as the
    // orphan.
    GameObject* loose = engine::instantiate("Spark");
    Handle<GameObject> looseHandle(loose);
    poolable(loose)->returnSelfToPool();
    step();
    EXPECT_TRUE(looseHandle.isNone());
}

} // namespace

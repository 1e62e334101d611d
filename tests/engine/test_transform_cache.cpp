// World placements are kept between changes: every change above a transform must still reach it,
// however deep, whichever way the change came (a local setter, a move to another parent, a
// replaced transform), and reading in between must never leave a stale value behind.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void expectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
}

TEST(TransformCache, ChangesAboveReachEveryTransformBelowAfterItWasRead) {
    Engine engine;
    GameObject* a = GameObject::create("a");
    GameObject* b = GameObject::create("b", a);
    GameObject* c = GameObject::create("c", b);
    GameObject* other = GameObject::create("other");
    b->transform()->setLocalPosition({1, 0, 0});
    c->transform()->setLocalPosition({1, 0, 0});
    expectNear(c->transform()->position(), {2, 0, 0});

    a->transform()->setLocalPosition({10, 0, 0});
    expectNear(c->transform()->position(), {12, 0, 0});
    // Read the middle one first: the one below must not keep its old placement.
    a->transform()->setLocalEulerAngles({0, 0, 90});
    expectNear(b->transform()->position(), {10, 1, 0});
    expectNear(c->transform()->position(), {10, 2, 0});
    a->transform()->setLocalScale({2, 2, 1});
    a->transform()->translate({0, 1, 0});
    expectNear(c->transform()->position(), {10, 5, 0});
    EXPECT_NEAR(c->transform()->eulerAngles().z, 90, 1e-4);
    EXPECT_NEAR(c->transform()->lossyScale().x, 2, 1e-4);
    expectNear(c->transform()->inverseTransformPoint({10, 7, 0}), {1, 0, 0});

    // Moved under another parent, keeping its local placement.
    other->transform()->setLocalPosition({-5, 0, 0});
    b->setParent(other, false);
    expectNear(c->transform()->position(), {-3, 0, 0});
    other->transform()->setLocalPosition({-6, 0, 0});
    expectNear(c->transform()->position(), {-4, 0, 0});
    a->transform()->setLocalPosition({0, 0, 0}); // no longer above it
    expectNear(c->transform()->position(), {-4, 0, 0});

    // A replaced transform takes its children along.
    expectNear(c->transform()->position(), {-4, 0, 0});
    b->addComponent<RectTransform>();
    b->transform()->setLocalPosition({3, 0, 0});
    expectNear(c->transform()->position(), {-2, 0, 0});
}

// Rectangles are kept too, and must follow every size change above them.
TEST(TransformCache, RectsFollowEverySizeChangeAboveThem) {
    Engine engine;
    auto rectOf = [](GameObject* o) { return asRectTransform(o->transform()); };
    GameObject* big = GameObject::create("big");
    big->addComponent<RectTransform>()->setSizeDelta({400, 200});
    GameObject* small = GameObject::create("small");
    small->addComponent<RectTransform>()->setSizeDelta({100, 50});
    GameObject* middle = GameObject::create("middle", big);
    middle->addComponent<RectTransform>()->stretchToParent();
    GameObject* leaf = GameObject::create("leaf", middle);
    RectTransform* leafRect = leaf->addComponent<RectTransform>();
    leafRect->stretchToParent();
    leafRect->setOffsetMin({10, 10});
    EXPECT_FLOAT_EQ(leafRect->rect().width, 390);

    rectOf(big)->setSizeDelta({300, 200});
    EXPECT_FLOAT_EQ(leafRect->rect().width, 290);
    rectOf(middle)->setAnchorMax({0.5f, 1});
    EXPECT_FLOAT_EQ(leafRect->rect().width, 140);
    middle->setParent(small, false);
    EXPECT_FLOAT_EQ(leafRect->rect().width, 40);
    EXPECT_FLOAT_EQ(leafRect->rect().height, 40);
    rectOf(small)->setInsetAndSizeFromParentEdge(RectEdge::Left, 0, 60);
    EXPECT_FLOAT_EQ(leafRect->rect().width, 20);
}

} // namespace

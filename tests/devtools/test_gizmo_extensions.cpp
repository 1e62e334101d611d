/*
 * Draws debug shapes through GizmoExtensions and checks the segments that Gizmos collected for
 * them: how many there are, where they start and end, and in which colour. The segment list and
 * the current colour are static state shared by the whole process, so the fixture empties the list
 * before and after a test, and a test clears it again before measuring another shape. Segments are
 * compared by index, which makes the order of drawing part of what is checked. Tests that draw
 * from a transform create their objects while the fixture's engine is alive.
 */
#include "devtools/debug/CollisionBox.h"
#include "devtools/debug/GizmoExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Gizmos.h"
#include "tests/engine/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using engine::Gizmos;
using engine::Vector3;

namespace {

class GizmoExtensionsTest : public ::testing::Test {
protected:
    GizmoExtensionsTest() { Gizmos::clear(); }
    ~GizmoExtensionsTest() override {
        Gizmos::clear();
        // The cross test sets magenta and DrawAxis leaves red behind, so without this the next
        // test would start with a colour it did not choose.
        Gizmos::setColor(engine::Color::white);
    }

    static const std::vector<Gizmos::Line>& lines() { return Gizmos::lines(); }
    // Extent along x of everything drawn so far. The limits start the wrong way round so that the
    // first point replaces both; with nothing drawn the result is the meaningless -2e9, so call it
    // only after a shape has been drawn.
    static float widthX() {
        float lo = 1e9f, hi = -1e9f;
        for (const auto& l : lines())
            for (const Vector3& p : {l.from, l.to}) {
                lo = std::min(lo, p.x);
                hi = std::max(hi, p.x);
            }
        return hi - lo;
    }
    static bool near(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
        return Vector3::distance(a, b) < tolerance;
    }
    // Every segment's end is the next one's start, and the last ends where the first began.
    static bool closedRing() {
        const auto& l = lines();
        // The modulo wraps the last segment round to the first: with 4 segments, index 3 is
        // compared with (3 + 1) % 4 = 0.
        for (size_t i = 0; i < l.size(); ++i)
            if (!near(l[i].to, l[(i + 1) % l.size()].from, 1e-3f)) return false;
        // An empty list never enters the loop and would otherwise pass as a closed ring.
        return !l.empty();
    }

    engine::Engine engine;
    enginetest::LogRecorder log;
};

} // namespace

TEST_F(GizmoExtensionsTest, TableShapesScaleAsDrawn) {
    using Draw = void (*)(Vector3, const Quaternion&, float);
    struct Case {
        const char* name;
        Draw draw;
        size_t segments;
        float growth; // width at size 2 over width at size 1
    };
    // A growth of 4 for a doubled size means that the width goes with the square of the size, as
    // for the triangle and the arrow; the square and the block grow in step with it.
    const Case cases[] = {
        {"triangle", &GizmoExtensions::DrawTriangle, 3, 4},
        {"arrow", &GizmoExtensions::DrawArrow, 7, 4},
        {"square", &GizmoExtensions::DrawSquare, 4, 2},
        {"block", &GizmoExtensions::DrawBlock, 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gizmos::clear();
        c.draw({3, 1, 0}, Quaternion::identity(), 1);
        ASSERT_EQ(lines().size(), c.segments);
        EXPECT_TRUE(closedRing());
        // A width is a difference of two x values, so the centre at x = 3 cancels out and just the
        // scale counts.
        const float one = widthX();
        Gizmos::clear();
        c.draw({3, 1, 0}, Quaternion::identity(), 2);
        EXPECT_NEAR(widthX(), one * c.growth, 1e-4f);
    }
    // Turned a quarter about y, the arrow that points to +Z points to +X.
    Gizmos::clear();
    // The arrow's tip is its first point, half a unit ahead of the centre at size 1, so the turn
    // carries (0, 0, 0.5) to (0.5, 0, 0).
    GizmoExtensions::DrawArrow({0, 0, 0}, Quaternion::angleAxis(90, {0, 1, 0}), 1);
    EXPECT_TRUE(near(lines()[0].from, {0.5f, 0, 0}));
}

TEST_F(GizmoExtensionsTest, ACrossRunsAlongForwardUpAndRightInThatOrder) {
    Gizmos::setColor(engine::Color::magenta);
    // The size is the reach to either side of the centre, not the full length: along z the line
    // runs from 30 - 100 = -70 to 30 + 100 = 130.
    GizmoExtensions::DrawCross(Vector3{10, 20, 30}, 100);
    ASSERT_EQ(lines().size(), 3u);
    EXPECT_TRUE(near(lines()[0].from, {10, 20, -70}) && near(lines()[0].to, {10, 20, 130}));
    EXPECT_TRUE(near(lines()[1].from, {10, -80, 30}) && near(lines()[1].to, {10, 120, 30}));
    EXPECT_TRUE(near(lines()[2].from, {-90, 20, 30}) && near(lines()[2].to, {110, 20, 30}));
    EXPECT_EQ(lines()[0].color, engine::Color::magenta) << "the caller's colour";

    // An object's cross follows its own turn.
    auto* object = engine::GameObject::create("Marker");
    // Local up becomes (-1, 0, 0). The second line runs from centre minus up to centre plus up, so
    // it has to start at (1, 0, 0).
    object->transform()->setLocalEulerAngles({0, 0, 90});
    Gizmos::clear();
    GizmoExtensions::DrawCross(object->transform(), 1);
    EXPECT_TRUE(near(lines()[1].from, {1, 0, 0})) << "up turned a quarter about z points to -x";
}

TEST_F(GizmoExtensionsTest, DashedLinesEvenTheirDashes) {
    struct Case {
        const char* name;
        float length, gap;
        size_t dashes;
        float dash;
    };
    // The line is 10 units long in each case. Three dashes of 2.5 with two gaps of 1 take up 9.5
    // of it, which leaves no room for a fourth; dashes of 2 with gaps of 2 cover 0 to 2, 4 to 6
    // and 8 to 10.
    const Case cases[] = {
        {"a dash longer than the line", 20, 1, 1, 10},
        {"whole dashes fitted: 10 / ceil(10 / 3) = 2.5", 3, 1, 3, 2.5f},
        {"a gap of 0 is as long as a dash", 2, 0, 3, 2},
        {"no dash length", 0, 1, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gizmos::clear();
        GizmoExtensions::DrawDashedLine({0, 0, 0}, {10, 0, 0}, c.length, c.gap);
        ASSERT_EQ(lines().size(), c.dashes);
        EXPECT_NEAR(lines()[0].to.x - lines()[0].from.x, c.dash, 1e-4f);
    }
    // With a gap as long as the dash, dashes start every 4 units.
    EXPECT_NEAR(lines()[0].from.x, 0, 1e-4f);
    Gizmos::clear();
    GizmoExtensions::DrawDashedLine({0, 0, 0}, {10, 0, 0}, 2, 0);
    EXPECT_NEAR(lines()[1].from.x, 4, 1e-4f);
    EXPECT_NEAR(lines()[2].from.x, 8, 1e-4f);
}

TEST_F(GizmoExtensionsTest, CirclesCloseTheirRings) {
    GizmoExtensions::DrawWireCircle({1, 2, 3}, 2);
    EXPECT_EQ(lines().size(), 8u) << "an octagon";
    EXPECT_TRUE(closedRing());
    // Exact comparison works here because the points of this circle differ in x and y alone and
    // keep the centre's z.
    EXPECT_TRUE(std::all_of(lines().begin(), lines().end(), [](const auto& l) { return l.from.z == 3; }));
    Gizmos::clear();
    GizmoExtensions::DrawWireCircleXZ({0, 0, 0}, 1);
    EXPECT_EQ(lines().size(), 24u) << "a 24-gon";
    EXPECT_TRUE(closedRing());
    EXPECT_TRUE(std::all_of(lines().begin(), lines().end(), [](const auto& l) { return l.from.y == 0; }));
}

TEST_F(GizmoExtensionsTest, LinesBoxesPlanesAndAxes) {
    const std::vector<Vector3> one{{1, 1, 1}};
    GizmoExtensions::DrawLineArray({});
    GizmoExtensions::DrawLineArray(one);
    EXPECT_TRUE(lines().empty()) << "fewer than two points draw nothing";
    const std::vector<Vector3> three{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    GizmoExtensions::DrawLineArray(three);
    EXPECT_EQ(lines().size(), 2u) << "not closed";

    Gizmos::clear();
    GizmoExtensions::DrawBounds({0, 0, 0}, {1, 2, 3});
    EXPECT_EQ(lines().size(), 12u);
    // The second argument holds half extents, so {1, 2, 3} gives edges of 2, 4 and 6. An edge runs
    // along one axis, and the axis on which its ends differ picks the expected length.
    for (const auto& l : lines())
        EXPECT_NEAR(Vector3::distance(l.from, l.to),
                    std::fabs(l.from.x - l.to.x) > 0   ? 2
                    : std::fabs(l.from.y - l.to.y) > 0 ? 4
                                                       : 6,
                    1e-4f);

    Gizmos::clear();
    // The plane shows as a single segment along its normal, 5 units long for a size of 50: from y
    // = 1 up to y = 6.
    GizmoExtensions::DrawPlane({1, 1, 1}, {0, 1, 0}, 50);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_TRUE(near(lines()[0].to, {1, 6, 1}));

    Gizmos::clear();
    auto* object = engine::GameObject::create("Axes");
    // Forward, up and right are drawn in that order, and the colour is changed for each, which is
    // why the last one stays set.
    GizmoExtensions::DrawAxis(object->transform(), 3);
    ASSERT_EQ(lines().size(), 3u);
    EXPECT_EQ(lines()[0].color, engine::Color::blue);
    EXPECT_TRUE(near(lines()[0].to, {0, 0, 3}));
    EXPECT_EQ(lines()[1].color, engine::Color::green);
    EXPECT_EQ(lines()[2].color, engine::Color::red);
    EXPECT_EQ(Gizmos::color(), engine::Color::red) << "the colour is left red";
}

TEST_F(GizmoExtensionsTest, ACapsuleJoinsItsSpheresOnTwoSides) {
    GizmoExtensions::DrawWireCapsule({1, 0, 0}, 1, {1, 4, 0}, 2);
    // A sphere is three circles of 32 segments, 96 in all. Two of them fill indices 0 to 191, and
    // the four joins follow at 192.
    const size_t sphere = 3 * 32;
    ASSERT_EQ(lines().size(), 2 * sphere + 4);
    // a = (1,0,0), d = (0,1,0): c1 = a x d = (0,0,1), c2 = d x c1 = (1,0,0).
    const auto* join = &lines()[2 * sphere];
    // Each end is moved sideways by its own radius: (1,0,0) + 1 * c1 = (1,0,1) and (1,4,0) + 2 *
    // c1 = (1,4,2). The second join uses -c1 and the third c2.
    EXPECT_TRUE(near(join[0].from, {1, 0, 1}) && near(join[0].to, {1, 4, 2}));
    EXPECT_TRUE(near(join[1].from, {1, 0, -1}) && near(join[1].to, {1, 4, -2}));
    EXPECT_TRUE(near(join[2].from, {2, 0, 0}) && near(join[2].to, {3, 4, 0}));

    // An axis through the world's origin gives no side: the joins run centre to centre.
    Gizmos::clear();
    // With a = (0,0,0) the product a x d is zero, and so is d x c1, so the radii have nothing to
    // act on.
    GizmoExtensions::DrawWireCapsule({0, 0, 0}, 1, {0, 4, 0}, 1);
    // Taken anew, because clearing and redrawing may have moved the segments that the old pointer
    // referred to.
    join = &lines()[2 * sphere];
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(near(join[i].from, {0, 0, 0}) && near(join[i].to, {0, 4, 0}));
}

TEST_F(GizmoExtensionsTest, ARingOfArrowsGoesRoundTheShape) {
    auto* object = engine::GameObject::create("Crate");
    object->transform()->setLocalPosition({5, 0, 0});
    auto* box = object->addComponent<CollisionBox>();
    // Half of the box's 4 units puts the ring 2 from the centre at x = 5, so the tips lie 2.5 out,
    // for example at 5 + 2.5 = 7.5.
    box->size = {4, 2, 4};

    GizmoExtensions::DrawCircleArray(object->transform(), 1, 0, 4, true);
    // The arrow is a closed outline, so it has as many segments as points, and arrow i starts at
    // segment i * arrow.
    const size_t arrow = GizmoExtensions::ArrowPoints().size();
    ASSERT_EQ(lines().size(), 5 * arrow) << "count 4 draws five: the last on top of the first";
    // Each arrow's tip (its first point) lies half a unit beyond the ring, pointing away from it:
    // at the local +Z, +X, -Z and -X sides.
    const Vector3 tips[] = {{5, 0, 2.5f}, {7.5f, 0, 0}, {5, 0, -2.5f}, {2.5f, 0, 0}, {5, 0, 2.5f}};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(near(lines()[i * arrow].from, tips[i], 1e-3f)) << "arrow " << i;

    Gizmos::clear();
    GizmoExtensions::DrawCircleArray(object->transform(), 1, 1, 10, false);
    EXPECT_EQ(lines().size(), 10 * GizmoExtensions::BlockingPoints().size()) << "count 10 draws ten";

    Gizmos::clear();
    auto* bare = engine::GameObject::create("Bare");
    // Neither an object without a collision box nor a count of 0 draws anything; the two calls
    // leave two warnings between them.
    GizmoExtensions::DrawCircleArray(bare->transform(), 1, 0, 4, true);
    GizmoExtensions::DrawCircleArray(object->transform(), 1, 0, 0, true);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(log.count(engine::LogType::Warning), 2);
}

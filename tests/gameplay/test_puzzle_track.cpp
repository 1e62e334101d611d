#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/render/MeshRenderer.h"
#include "gameplay/puzzle/BezierSpline.h"
#include "gameplay/puzzle/BezierSplineMesh.h"
#include "tests/state/StateFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

class TrackTest : public statetest::StateTest {
protected:
    TrackTest() {
        spline = engine::GameObject::create("Track")->addComponent<BezierSpline>();
        // Two straight segments along x: 0..10, then 10..20.
        spline->points = {{0, 0, 0}, {3, 0, 0}, {7, 0, 0}, {10, 0, 0}, {13, 0, 0}, {17, 0, 0}, {20, 0, 0}};
        mesh = engine::GameObject::create("Strip", spline->gameObject())->addComponent<BezierSplineMesh>();
    }
    std::shared_ptr<engine::Mesh> built() { return mesh->currentMesh(); }

    BezierSpline* spline = nullptr;
    BezierSplineMesh* mesh = nullptr;
};

TEST_F(TrackTest, EvaluatesSegmentsAndClampsOutsideTheTrack) {
    EXPECT_EQ(spline->PointCount(), 2);
    EXPECT_EQ(spline->GetPoint(1.0f), Vector3(20, 0, 0));
    EXPECT_EQ(spline->GetPoint(2.0f), Vector3(20, 0, 0));
    EXPECT_EQ(spline->GetPoint(-1.0f), Vector3(0, 0, 0));
    // t = 0.5 is the start of the second segment.
    EXPECT_EQ(spline->GetPoint(0.5f), Vector3(10, 0, 0));
    EXPECT_EQ(spline->GetVelocity(0.5f), Vector3(9, 0, 0));
    EXPECT_EQ(spline->GetDirection(0.25f), Vector3(1, 0, 0));
    EXPECT_NEAR(spline->GetWorldSpaceLength(0.01f), 20.0f, 0.3f);
}

TEST_F(TrackTest, MovedAndScaledSplineIsEvaluatedInWorldSpace) {
    spline->transform()->setLocalPosition({1, 2, 0});
    spline->transform()->setLocalScale({2, 1, 1});
    EXPECT_EQ(spline->GetPoint(1.0f), Vector3(41, 2, 0));
    EXPECT_EQ(spline->GetVelocity(0.0f), Vector3(18, 0, 0));
}

TEST_F(TrackTest, FullStripHasTwoVerticesPerSectionAndTwoCaps) {
    mesh->UpdateMesh(spline);
    auto m = built();
    ASSERT_TRUE(m);
    size_t caps = 2 * 31;
    size_t sections = (m->vertices.size() - caps) / 2;
    EXPECT_GE(sections, 100u);
    EXPECT_LE(sections, 102u);
    // Left edge above the track, right edge below it.
    EXPECT_EQ(m->vertices[0], Vector3(0, 0.5f, 0));
    EXPECT_EQ(m->vertices[1], Vector3(0, -0.5f, 0));
    EXPECT_EQ(m->triangles.size() % 3, 0u);
    EXPECT_EQ(m->validTriangles().size(), m->triangles.size());
    EXPECT_EQ(m->colors.size(), m->vertices.size());
}

TEST_F(TrackTest, PartialRanges) {
    mesh->renderPartialSpline = true;
    mesh->UpdateMesh(spline);
    auto full = built();

    // An inverted range is refused and the previous mesh stays.
    mesh->SetPartialSplineValues(0.3f, 0.2f);
    EXPECT_TRUE(loggedError("The partial spline values are configured incorrectly"));
    EXPECT_EQ(built(), full);
    EXPECT_FALSE(mesh->PartialSplineValuesAreValid());

    // A single point: one cross-section, no strip triangles, two caps of 29 fan triangles.
    mesh->SetPartialSplineValues(0.5f, 0.5f);
    ASSERT_NE(built(), full);
    EXPECT_EQ(built()->vertices.size(), 2u + 2 * 31);
    EXPECT_EQ(built()->triangles.size(), 2u * 29 * 3);

    // Square ends in the middle; at t = 0 only the start is capped.
    mesh->roundPartialEnds = false;
    mesh->SetPartialSplineValues(0.4f, 0.6f);
    EXPECT_EQ(built()->vertices.size() % 2, 0u);
    EXPECT_LT(built()->vertices.size(), 60u);
    mesh->SetPartialSplineValues(0.0f, 0.1f);
    size_t sections = 11;
    EXPECT_NEAR(static_cast<double>(built()->vertices.size()), 2.0 * sections + 31, 2.0);
}

TEST_F(TrackTest, ScaledObjectHalvesXOffsetsAndRecolours) {
    spline->transform()->setLocalScale({2, 1, 1});
    mesh->roundEnds = false;
    mesh->SetMeshColor(engine::Color(1, 0, 0, 1));
    // No spline stored yet: the one up the hierarchy is used.
    auto m = built();
    ASSERT_TRUE(m);
    // The point at t = 1 lies at world x 40; the strip stores it as 20 in the object's space.
    EXPECT_EQ(m->vertices[m->vertices.size() - 2], Vector3(20, 0.5f, 0));
    EXPECT_EQ(m->colors[0].r, 255);
    EXPECT_EQ(m->colors[0].g, 0);
}

TEST_F(TrackTest, MeshWithoutSplineLogsAndBuildsNothing) {
    auto* lone = engine::GameObject::create("Lone")->addComponent<BezierSplineMesh>();
    lone->UpdateMesh(nullptr);
    EXPECT_TRUE(loggedError("[BezierSplineMesh] Could not find an associated BezierSpline"));
    EXPECT_FALSE(lone->currentMesh());
}

TEST_F(TrackTest, SplineBuildsItsMeshesWhenItStarts) {
    spline->meshes.emplace_back(mesh);
    step();
    EXPECT_TRUE(built());
}

} // namespace

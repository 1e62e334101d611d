#pragma once
// A flat strip along a spline (or a sub-range of it) with optional half-disc end caps, drawn with
// one vertex colour by the object's MeshRenderer. The puzzle uses several for the track and one
// for the highlighted target window.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/render/Mesh.h"

#include <memory>

class BezierSpline;

class BezierSplineMesh : public engine::Component {
public:
    float meshSegmentSize = 0.01f;
    float meshWidth = 0.5f;
    engine::Color meshColor = engine::Color::white;
    bool roundEnds = true;
    int roundEndVertexCount = 30;
    bool renderPartialSpline = false;
    float partialSplineStart = 0.0f;
    float partialSplineEnd = 1.0f;
    bool roundPartialEnds = true;
    engine::Handle<BezierSpline> spline;
    bool hasGottenComponents = false;

    // Rebuilds from `newSpline`, or from the nearest spline up the hierarchy when null.
    void UpdateMesh(BezierSpline* newSpline);
    void SetPartialSplineValues(float start, float end);
    void SetMeshColor(engine::Color newMeshColor);
    bool PartialSplineValuesAreValid() const;

    // The mesh last built (null before the first build).
    std::shared_ptr<engine::Mesh> currentMesh() const;

private:
    void setUpRenderer();
};

#pragma once
// The fight's track: a chain of cubic Bezier segments in the object's local space. Point 0, then
// two handles and an end point per segment, so k segments hold 3k + 1 points. The game only reads
// the points; positions along the track are t in [0, 1].
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

#include <vector>

class BezierSplineMesh;

enum class BezierControlPointMode { Free, Aligned, Mirrored };

class BezierSpline : public engine::Component {
public:
    std::vector<engine::Vector3> points;
    std::vector<BezierControlPointMode> modes;
    bool loop = false;
    // Built from this spline when it starts.
    std::vector<engine::Handle<BezierSplineMesh>> meshes;

    int PointCount() const { return (static_cast<int>(points.size()) - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(points.size()); }

    engine::Vector3 GetPoint(float t) const;
    engine::Vector3 GetVelocity(float t) const;
    engine::Vector3 GetDirection(float t) const { return GetVelocity(t).normalized(); }
    float GetWorldSpaceLength(float calculationGranularity) const;

    void start() override;

private:
    // The first control point of the segment holding t, and the local parameter there; false when
    // the spline has too few points to evaluate.
    bool segmentFor(float t, int& first, float& u) const;
};

// A path of cubic Bezier curves through control points: curve k uses points 3k to 3k + 3, so
// neighbours share an end point. The hint gloves move along it and build their meshes from its
// points and directions. It needs at least four points; results are in its own coordinates.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/records/record.h"

namespace Zentri {

class BezierSpline {
 public:
  enum class BezierControlPointMode : std::int32_t { Free = 0, Aligned = 1, Mirrored = 2 };

  std::vector<glm::vec3> points;
  /// One per joint of curves; stored only, nothing re-aligns the handles by them.
  std::vector<BezierControlPointMode> modes;

  BezierSpline() { Reset(); }

  int ControlPointCount() const { return static_cast<int>(points.size()); }
  int CurveCount() const { return (ControlPointCount() - 1) / 3; }

  glm::vec3 GetControlPoint(int index) const { return points.at(index); }
  /// Moving a point on the path moves its handles with it.
  void SetControlPoint(int index, glm::vec3 point);
  BezierControlPointMode GetControlPointMode(int index) const;
  void SetControlPointMode(int index, BezierControlPointMode mode);

  /// `t` runs from 0 to 1 over the whole path.
  glm::vec3 GetPoint(float t) const;
  /// The derivative within the curve at `t`, not scaled by the number of curves.
  glm::vec3 GetVelocity(float t) const;
  /// The velocity made unit length; zero where the path stands still.
  glm::vec3 GetDirection(float t) const;

  /// Appends a straight curve of three points on from the end, one further along z each.
  void AddCurve();
  /// Back to one curve from the origin along z.
  void Reset();
  /// Of the points sampled every 1 / precision, the earliest with z nearest to `position`'s.
  glm::vec3 GetClosestPointZ(glm::vec3 position, float precision) const;
  /// The length of the polyline through the samples every 1 / precision; the stretch from the
  /// last sample to the end is not counted.
  float GetLength(float precision) const;

  KORDO_FIELDS(points, modes)

 private:
  /// The first point of the curve holding `t`, with `t` made local to it.
  int CurveAt(float& t) const;
};

}  // namespace Zentri

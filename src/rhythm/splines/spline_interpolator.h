// Moves its own object along a timed Catmull-Rom path through nodes, once or in a loop, and can
// turn it with squad-interpolated rotations on the way. Use: Reset, AddPoint for each node in
// order, optionally SetAutoCloseMode or SetExplicitMode, then StartInterpolation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/records/record.h"

namespace Zentri {

class SplineInterpolator : public engine::Component {
 public:
  /// How the outer control nodes are made: repeated ends, a closed loop, or given by the caller.
  enum class eEndPointsMode : std::int32_t { AUTO = 0, AUTOCLOSED = 1, EXPLICIT = 2 };
  enum class eWrapMode : std::int32_t { ONCE = 0, LOOP = 1 };
  /// For the callers that build nodes: rotations from the nodes or along the path.
  enum class eOrientationMode : std::int32_t { NODE = 0, TANGENT = 1 };
  using OnEndCallback = std::function<void()>;

  struct SplineNode {
    glm::vec3 Point{0};
    glm::quat Rot{1, 0, 0, 0};
    /// Seconds from the start of the run.
    float Time = 0;
    /// Ease-in and ease-out bounds of the segment that starts here.
    glm::vec2 EaseIO{0, 1};

    KORDO_FIELDS(Point, Rot, Time, EaseIO)
  };

  eEndPointsMode mEndPointsMode = eEndPointsMode::AUTO;
  std::vector<SplineNode> mNodes;
  /// "Reset", "Once", "Loop" or "Stopped"; "Once" or "Loop" while running.
  std::string mState;
  bool mRotations = false;
  OnEndCallback mOnEndCallback;
  float mCurrentTime = 0;
  int mCurrentIdx = 1;

  SplineInterpolator() { Reset(); }

  void Reset();
  /// Throws std::logic_error once started.
  void AddPoint(glm::vec3 position, glm::quat rotation, float timeInSeconds, glm::vec2 easeInOut);
  /// Closes the path through the first node, reached again at `joiningPointTime`.
  void SetAutoCloseMode(float joiningPointTime);
  /// The first and last nodes are the outer control nodes themselves.
  void SetExplicitMode();
  /// Throws std::logic_error when not reset or with too few nodes; the latter leaves the state,
  /// the rotation flag and the callback set, so the interpolator then needs a Reset.
  void StartInterpolation(OnEndCallback endCallback, bool rotations, eWrapMode mode);

  /// The point of the path at `time`, without moving anything; before the first node, that node.
  glm::vec3 GetHermiteAtTime(float time) const;

  void Update() override;

 private:
  void RequireReset(const char* message) const;
  float SegmentProgress(int idx, float time) const;
  glm::vec3 GetHermiteInternal(int idx, float t) const;
  glm::quat GetSquad(int idx, float t) const;
};

}  // namespace Zentri

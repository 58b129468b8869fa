/*
 * Builds a list of timed nodes and then steps through it each frame, placing the object's
 * transform on the curve. The path itself runs from node 1 to the last but one; the outermost
 * nodes only shape the tangents and turns at the ends. The state string guards the order of calls:
 * nodes and end mode can change only in "Reset", and starting leaves that state. Update and
 * GetHermiteAtTime share the same easing and curve code, but only Update moves the clock and the
 * object.
 */
#include "rhythm/splines/spline_interpolator.h"

#include <stdexcept>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "rhythm/splines/math_utils.h"

namespace Zentri {

namespace {

// A zero vector stays zero instead of becoming NaN, which matters when two nodes of a closed path
// coincide.
glm::vec3 SafeNormalize(glm::vec3 v) {
  const float length = glm::length(v);
  return length > 0 ? v / length : glm::vec3(0);
}

}  // namespace

void SplineInterpolator::Reset() {
  mNodes.clear();
  mState = "Reset";
  mEndPointsMode = eEndPointsMode::AUTO;
  mRotations = false;
  mCurrentTime = 0;
  mCurrentIdx = 1;
}

void SplineInterpolator::RequireReset(const char* message) const {
  if (mState != "Reset") throw std::logic_error(message);
}

void SplineInterpolator::AddPoint(glm::vec3 position, glm::quat rotation, float timeInSeconds,
                                  glm::vec2 easeInOut) {
  RequireReset("Cannot add points after start");
  mNodes.push_back({position, rotation, timeInSeconds, easeInOut});
}

// Call it after the last AddPoint: it appends the joining node and the outer control nodes, so a
// point added later would land behind them.
void SplineInterpolator::SetAutoCloseMode(float joiningPointTime) {
  RequireReset("Cannot change mode after start");
  if (mNodes.empty()) throw std::logic_error("Invalid number of points");
  mEndPointsMode = eEndPointsMode::AUTOCLOSED;
  SplineNode join = mNodes.front();
  join.Time = joiningPointTime;
  mNodes.push_back(join);

  const std::size_t n = mNodes.size();
  const glm::vec3 first = mNodes[0].Point;
  const glm::vec3 d1 = SafeNormalize(mNodes[1].Point - first);
  const glm::vec3 d2 = SafeNormalize(mNodes[n - 2].Point - mNodes[n - 1].Point);
  const float l1 = glm::length(mNodes[1].Point - first);
  const float l2 = glm::length(mNodes[n - 2].Point - mNodes[n - 1].Point);

  SplineNode before = mNodes.front();
  // The outer nodes imitate the neighbours across the joint: this one lies towards the last node
  // before the join, but as far away as the second node is. Both end tangents then point the same
  // way, and the path passes the joint without a corner.
  before.Point = first + d2 * l1;
  SplineNode after = mNodes.back();
  after.Point = first + d1 * l2;
  mNodes.insert(mNodes.begin(), before);
  mNodes.push_back(after);
}

void SplineInterpolator::SetExplicitMode() {
  RequireReset("Cannot change mode after start");
  mEndPointsMode = eEndPointsMode::EXPLICIT;
}

void SplineInterpolator::StartInterpolation(OnEndCallback endCallback, bool rotations,
                                            eWrapMode mode) {
  RequireReset("First reset, add points and then call here");
  mState = mode == eWrapMode::ONCE ? "Once" : "Loop";
  mRotations = rotations;
  mOnEndCallback = std::move(endCallback);
  if (mNodes.size() < 2) throw std::logic_error("Invalid number of points");
  if (mRotations) {
    // Neighbours in one hemisphere, so that each turn takes the short way.
    for (std::size_t c = 1; c < mNodes.size(); ++c) {
      const glm::quat& a = mNodes[c - 1].Rot;
      glm::quat& b = mNodes[c].Rot;
      if (glm::dot(a, b) < 0) b = glm::quat(-b.w, -b.x, -b.y, -b.z);
    }
  }
  switch (mEndPointsMode) {
    case eEndPointsMode::AUTO:
      // Doubling the ends gives the first and last segments the outer neighbours they read. Nodes
      // A, B become A, A, B, B, and the only segment runs from index 1 to 2.
      mNodes.insert(mNodes.begin(), mNodes.front());
      mNodes.push_back(mNodes.back());
      break;
    case eEndPointsMode::EXPLICIT:
      if (mNodes.size() < 4) throw std::logic_error("Invalid number of points");
      break;
    case eEndPointsMode::AUTOCLOSED:
      break;
  }
}

void SplineInterpolator::Update() {
  if (mState == "Reset" || mState == "Stopped" || mNodes.size() < 4) return;
  const int count = static_cast<int>(mNodes.size());
  mCurrentTime += static_cast<float>(engine::Time().deltaTime);
  if (mCurrentTime >= mNodes[mCurrentIdx + 1].Time) {
    // The last segment starts at count - 3, because the curve also reads the node two further on.
    if (mCurrentIdx < count - 3) {
      ++mCurrentIdx;  // at most one segment a frame
    } else if (mState == "Once") {
      mState = "Stopped";
      const SplineNode& last = mNodes[count - 2];
      transform.SetPosition(last.Point);
      if (mRotations) transform.SetRotation(last.Rot);
      // The state and the final pose are set before the callback, so it finds the run finished.
      if (mOnEndCallback) mOnEndCallback();
      return;
    } else {
      mCurrentTime = 0;
      mCurrentIdx = 1;
    }
  }
  const float t = SegmentProgress(mCurrentIdx, mCurrentTime);
  transform.SetPosition(GetHermiteInternal(mCurrentIdx, t));
  if (mRotations) transform.SetRotation(GetSquad(mCurrentIdx, t));
}

float SplineInterpolator::SegmentProgress(int idx, float time) const {
  const SplineNode& from = mNodes[idx];
  const float span = mNodes[idx + 1].Time - from.Time;
  // Nodes that share a time give a segment without duration; it counts as complete, which avoids
  // dividing by zero.
  const float p = span != 0 ? (time - from.Time) / span : 1.0f;
  return MathUtils::Ease(p, from.EaseIO.x, from.EaseIO.y);
}

glm::vec3 SplineInterpolator::GetHermiteAtTime(float time) const {
  const int count = static_cast<int>(mNodes.size());
  if (count < 4) throw std::logic_error("Invalid number of points");
  if (time >= mNodes[count - 2].Time) return mNodes[count - 2].Point;
  if (time < mNodes[1].Time) return mNodes[1].Point;
  int c = 1;
  while (c < count - 2 && !(mNodes[c].Time > time)) ++c;
  // The checks above keep this between 1 and count - 3, so all four nodes of the curve exist. With
  // node times 0, 0, 1, 3, 3 and time 2, c stops at 3, idx is 2 and the progress before easing is
  // (2 - 1) / (3 - 1) = 0.5.
  const int idx = c - 1;
  return GetHermiteInternal(idx, SegmentProgress(idx, time));
}

glm::vec3 SplineInterpolator::GetHermiteInternal(int idx, float t) const {
  const glm::vec3 p0 = mNodes[idx - 1].Point;
  const glm::vec3 p1 = mNodes[idx].Point;
  const glm::vec3 p2 = mNodes[idx + 1].Point;
  const glm::vec3 p3 = mNodes[idx + 2].Point;
  // Each tangent is half the step between a node's two neighbours, so adjoining segments share the
  // tangent at their common node.
  const glm::vec3 t1 = 0.5f * (p2 - p0);
  const glm::vec3 t2 = 0.5f * (p3 - p1);
  const float t2s = t * t;
  const float t3 = t2s * t;
  return (2 * t3 - 3 * t2s + 1) * p1 + (3 * t2s - 2 * t3) * p2 + (t3 - 2 * t2s + t) * t1 +
         (t3 - t2s) * t2;
}

glm::quat SplineInterpolator::GetSquad(int idx, float t) const {
  const glm::quat q0 = mNodes[idx - 1].Rot;
  const glm::quat q1 = mNodes[idx].Rot;
  const glm::quat q2 = mNodes[idx + 1].Rot;
  const glm::quat q3 = mNodes[idx + 2].Rot;
  const glm::quat a = MathUtils::GetSquadIntermediate(q0, q1, q2);
  // The next segment computes this same rotation as its a, which lets the turning run on smoothly
  // through the node.
  const glm::quat b = MathUtils::GetSquadIntermediate(q1, q2, q3);
  return MathUtils::GetQuatSquad(t, q1, q2, a, b);
}

}  // namespace Zentri

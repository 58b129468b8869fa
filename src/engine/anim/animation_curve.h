// A float over time drawn through keys with tangents, as designers set them in the scenes: cue
// heights over distance, sizes over a particle's life, the weight of an arm's reach.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A point of a curve. An infinite tangent makes the segment a step (it holds its first value).
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

/// What a curve does before its first key and after its last one.
enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  /// A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// An S from (t0, v0) to (t1, v1), flat at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  /// `value` everywhere.
  static AnimationCurve Constant(float t0, float t1, float value);

  /// Inserts in time order and returns the key's index; a key at an existing time replaces it.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey({time, value, 0, 0}); }
  void RemoveKey(int index);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }
  /// Gives every key the tangents of a smooth line through its neighbours.
  void SmoothTangents();

  /// 0 with no keys; the one key's value with one.
  float Evaluate(float time) const;
  float operator()(float time) const { return Evaluate(time); }
  /// From the first key's time to the last's.
  float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

 private:
  float WrapTime(float time) const;
  std::vector<Keyframe> keys_;
};

/// The cubic Hermite segment between two keys at `time` (between their times).
float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time);

}  // namespace engine

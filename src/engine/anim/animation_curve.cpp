/*
 * Stores keys in time order, with no two at the same time, and interpolates between them with
 * cubic Hermite segments. AddKey upholds that order, and Evaluate relies on it: it wraps the time
 * into the keyed range, finds the surrounding pair by binary search and hands it to
 * EvaluateSegment.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  // Keys may be listed in any order; of two at the same time, the later one listed stays.
  for (const auto& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return Constant(t0, t1, v1);
  const float slope = (v1 - v0) / (t1 - t0);
  // Equal slopes at both ends reduce the cubic to a straight line: from (0, 0) to (2, 10) the
  // slope is 5, and time 1 gives 5.
  return AnimationCurve{{t0, v0, 0, slope}, {t1, v1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return Constant(t0, t1, v1);
  return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  if (t0 == t1) return AnimationCurve{{t0, value, 0, 0}};
  return AnimationCurve{{t0, value, 0, 0}, {t1, value, 0, 0}};
}

int AnimationCurve::AddKey(Keyframe key) {
  if (!std::isfinite(key.time)) throw std::invalid_argument("a curve key needs a finite time");
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
  } else {
    // Inserting shifts the keys behind it, so indices returned earlier may no longer fit.
    it = keys_.insert(it, key);
  }
  return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) throw std::out_of_range("no curve key at that index");
  keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents() {
  const int n = Length();
  for (int i = 0; i < n; ++i) {
    const Keyframe& prev = keys_[std::max(0, i - 1)];
    const Keyframe& next = keys_[std::min(n - 1, i + 1)];
    const float dt = next.time - prev.time;
    // The slope between the two neighbours: keys (0, 0), (1, 2) and (4, 8) give the middle one 8 /
    // 4 = 2. An end key uses itself as the missing neighbour, and a lone key gets 0.
    const float slope = dt > 0 ? (next.value - prev.value) / dt : 0;
    keys_[i].inTangent = keys_[i].outTangent = slope;
  }
}

float AnimationCurve::WrapTime(float time) const {
  const float start = StartTime();
  const float end = EndTime();
  const float length = end - start;
  if (length <= 0) return start;
  // The wrap modes apply only strictly outside the range, so a looping curve at exactly its end
  // time gives the last key, not the first.
  const WrapMode mode = time < start ? preWrapMode : time > end ? postWrapMode : WrapMode::Clamp;
  switch (mode) {
    case WrapMode::Clamp:
      return std::clamp(time, start, end);
    case WrapMode::Loop: {
      float local = std::fmod(time - start, length);
      // std::fmod keeps the sign of the time: with keys from 1 to 3, time 0.5 leaves -0.5, which
      // becomes 1.5 and so 2.5.
      if (local < 0) local += length;
      return start + local;
    }
    case WrapMode::PingPong: {
      float local = std::fmod(time - start, 2 * length);
      if (local < 0) local += 2 * length;
      // The second half of the double period runs backwards: with keys from 1 to 3, time 4.5
      // leaves 3.5, mirrored to 0.5 and so 1.5.
      return start + (local <= length ? local : 2 * length - local);
    }
  }
  return time;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_.front().value;
  const float t = WrapTime(time);
  // At a key's exact time this finds the key after it, so the segment that begins there is used.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float value, const Keyframe& k) { return value < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  return EvaluateSegment(*(next - 1), *next, t);
}

float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) {
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  // An infinite tangent makes a step: the first value holds until the next key, and infinity stays
  // out of the sums below.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so they are scaled by `dt` to match `s`, which runs from
  // 0 to 1.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine

// A recorded motion: curves that move named parts of a hierarchy (local position, rotation as
// Euler degrees or as a quaternion, scale) over time, and named events at times. Clips are
// assets, owned by the world (World::Own) and shared by every animator that plays them.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/object.h"

namespace engine {

enum class ClipProperty { LocalPosition, LocalEuler, LocalRotation, LocalScale };

/// The curves of one property of one part. `path` is "/"-separated below the animator's
/// object; empty for that object itself. Euler curves are in degrees, applied z, x, y.
struct ClipBinding {
  std::string path;
  ClipProperty property = ClipProperty::LocalPosition;
  AnimationCurve x, y, z, w;  // w only for quaternions
};

struct AnimationEvent {
  float time = 0;
  std::string name;
  float floatParameter = 0;
  std::string stringParameter;
};

class AnimationClip : public Object {
 public:
  explicit AnimationClip(std::string name = "", bool loop = false);

  std::string name;
  bool loop;

  void SetPosition(std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z);
  void SetEuler(std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z);
  void SetRotation(std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z,
                   AnimationCurve w);
  void SetScale(std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z);
  void AddEvent(AnimationEvent event);
  void AddEvent(float time, std::string name) { AddEvent({time, std::move(name), 0, {}}); }

  const std::vector<ClipBinding>& Bindings() const { return bindings_; }
  /// In time order.
  const std::vector<AnimationEvent>& Events() const { return events_; }
  /// The last key or event of any curve, unless set; at least a tiny length, never 0.
  float Length() const;
  void SetLength(float seconds) { length_ = seconds; }

 private:
  void Bind(ClipBinding binding);
  std::vector<ClipBinding> bindings_;
  std::vector<AnimationEvent> events_;
  float length_ = -1;
};

}  // namespace engine

/*
 * Collects curves and events into a clip and works out how long it lasts. The four setters all
 * pass through Bind, which keeps one binding for each target of a path, and AddEvent keeps the
 * events in time order, which Length depends on.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AnimationClip::AnimationClip(std::string name, bool loop) : name(std::move(name)), loop(loop) {}

void AnimationClip::Bind(ClipBinding binding) {
  // Rotation is one target whichever way it is given; the last one set wins.
  const auto same = [&](const ClipBinding& b) {
    const auto isRotation = [](ClipProperty p) {
      return p == ClipProperty::LocalEuler || p == ClipProperty::LocalRotation;
    };
    return b.path == binding.path && (b.property == binding.property ||
                                      (isRotation(b.property) && isRotation(binding.property)));
  };
  // Removes the old binding and appends the new one, so a replaced target moves to the end of the
  // list. Setting Euler curves on "arm" drops its quaternion curves but leaves its position alone.
  std::erase_if(bindings_, same);
  bindings_.push_back(std::move(binding));
}

void AnimationClip::SetPosition(std::string path, AnimationCurve x, AnimationCurve y,
                                AnimationCurve z) {
  Bind(
      {std::move(path), ClipProperty::LocalPosition, std::move(x), std::move(y), std::move(z), {}});
}

void AnimationClip::SetEuler(std::string path, AnimationCurve x, AnimationCurve y,
                             AnimationCurve z) {
  Bind({std::move(path), ClipProperty::LocalEuler, std::move(x), std::move(y), std::move(z), {}});
}

void AnimationClip::SetRotation(std::string path, AnimationCurve x, AnimationCurve y,
                                AnimationCurve z, AnimationCurve w) {
  Bind({std::move(path), ClipProperty::LocalRotation, std::move(x), std::move(y), std::move(z),
        std::move(w)});
}

void AnimationClip::SetScale(std::string path, AnimationCurve x, AnimationCurve y,
                             AnimationCurve z) {
  Bind({std::move(path), ClipProperty::LocalScale, std::move(x), std::move(y), std::move(z), {}});
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // Written as a negation so that NaN, which would upset the sorted order, is refused too.
  if (!(event.time >= 0))
    throw std::invalid_argument("an animation event needs a time of 0 or more");
  // The upper bound places an event after those of equal time, so they stay in the order they were
  // added.
  auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, std::move(event));
}

float AnimationClip::Length() const {
  // A set length wins even when it is shorter than the curves; 0 or less returns to the computed
  // one.
  if (length_ > 0) return length_;
  float end = 0;
  for (const auto& b : bindings_) {
    end = std::max({end, b.x.EndTime(), b.y.EndTime(), b.z.EndTime(), b.w.EndTime()});
  }
  // The last event is the latest: keys ending at 1.5 and an event at 2 give 2.
  if (!events_.empty()) end = std::max(end, events_.back().time);
  return std::max(end, 1e-4f);
}

}  // namespace engine

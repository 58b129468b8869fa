// Tweens move a value from where it is to where it should be over time: a float, vector,
// rotation or colour through a getter and setter, or a transform directly. A tween may be tied
// to a target object and dies with it, so it never calls into something destroyed.
//
//   Tween::MoveLocal(panel.transform, {0, 0.1f, 0}, 0.3f).SetEase(Ease::OutCirc);
//   co_await Tween::To([&] { return fill; }, [&](float f) { fill = f; }, 1.0f, 1.0f);
//
// Every tween lives in the world's TweenService, which advances them after Update each frame. A
// Tween value is a handle: copying it does not copy the tween, and it reads as inactive once the
// tween has completed or been killed.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/anim/easing.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Transform;
class TweenService;

enum class LoopType {
  Restart,  // each loop runs from the start again
  Yoyo,     // every other loop runs backwards
};

class Tween {
 public:
  Tween() = default;

  // Values through a getter and setter; the start value is read when the delay is over.
  static Tween To(std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
  static Tween To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 to,
                  float duration);
  static Tween To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to,
                  float duration);
  /// Colours are linear RGBA, blended component-wise.
  static Tween To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
                  float duration);
  /// Rotations take the shorter way.
  static Tween To(std::function<glm::quat()> get, std::function<void(glm::quat)> set, glm::quat to,
                  float duration);
  /// Calls `set` with values from `from` to `to`; nothing is read.
  static Tween Value(float from, float to, float duration, std::function<void(float)> set);

  // Transforms; the transform is the tween's target.
  static Tween Move(Transform& transform, glm::vec3 to, float duration);
  static Tween MoveLocal(Transform& transform, glm::vec3 to, float duration);
  static Tween Rotate(Transform& transform, glm::quat to, float duration);
  static Tween RotateLocal(Transform& transform, glm::quat to, float duration);
  static Tween Scale(Transform& transform, glm::vec3 to, float duration);

  /// Runs nothing for `seconds`; with callbacks, a timer.
  static Tween Interval(float seconds);
  /// An empty sequence to fill with Append, Join and Insert.
  static Tween Sequence();

  // Settings; each returns the handle for chaining. They may be changed until the tween starts.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  /// Shapes the fraction with a curve over 0..1 instead of an ease.
  Tween& SetEase(AnimationCurve curve);
  /// `loops` runs in all; -1 for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Runs on unscaled time, so that it moves while the game is paused.
  Tween& SetUnscaled(bool unscaled = true);
  /// The tween dies, without calling anything, once `target` is destroyed.
  Tween& SetTarget(const Object& target);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);

  // Sequences. A tween put into a sequence is driven by it from then on; its own delay counts
  // as part of its span.
  /// After everything in the sequence so far.
  Tween& Append(Tween tween);
  /// At the same time as the last appended or joined one.
  Tween& Join(Tween tween);
  Tween& Insert(float time, Tween tween);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(std::function<void()> fn);
  Tween& InsertCallback(float time, std::function<void()> fn);

  /// Running, waiting for its delay, or paused; false once completed or killed.
  bool IsActive() const;
  bool IsPlaying() const;
  void Pause();
  void Play();
  /// Ends it now; with `complete` it first jumps to its end and calls OnComplete.
  void Kill(bool complete = false);
  /// Delay plus every loop; -1 when it loops for ever.
  float TotalDuration() const;
  std::uint64_t Id() const { return id_; }

  /// Awaiting a tween resumes the routine once it has completed or been killed.
  WaitAwaiter operator co_await() const;

  /// Kills every tween tied to `target`; returns how many.
  static int KillAll(const Object& target, bool complete = false);

 private:
  friend class TweenService;
  Tween(TweenService* service, std::uint64_t id) : service_(service), id_(id) {}
  TweenService* service_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace engine

// Keeps the world's tweens and advances them once per frame, after Update and before routines,
// so that a routine awaiting a tween goes on in the frame it completes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/world.h"

namespace engine {

namespace detail {

struct TweenData {
  struct Child {
    TweenData* tween;
    double start;
  };
  struct Callback {
    double time;
    std::function<void()> fn;
  };

  std::uint64_t id = 0;
  std::function<void()> begin;       // reads the start value
  std::function<void(float)> apply;  // sets the value at an eased fraction
  double duration = 0;
  double delay = 0;
  Ease ease = Ease::Linear;
  std::optional<AnimationCurve> curve;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool hasTarget = false;
  Ref<Object> target;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  // A sequence drives its children and callbacks at its own time.
  bool isSequence = false;
  std::vector<std::unique_ptr<TweenData>> children;
  std::vector<Child> placed;
  std::vector<Callback> callbacks;
  double lastAppendStart = 0;
  double sequenceTime = -1;  // where the children were last driven to

  double time = 0;  // since it was made, delay included
  bool begun = false;
  bool finished = false;  // reached its end (for children: on the current pass)
  bool killed = false;
  bool paused = false;
  bool nested = false;  // owned by a sequence

  bool TargetLost() const { return hasTarget && !target; }
  double Span() const { return loops < 0 ? -1 : delay + duration * loops; }
};

}  // namespace detail

class TweenService final : public Service {
 public:
  explicit TweenService(World& world);
  ~TweenService() override;

  /// Tweens that are alive, not counting those inside sequences.
  int Count() const;
  int KillAll(const Object& target, bool complete);
  /// Null once the tween has ended.
  detail::TweenData* Find(std::uint64_t id) const;
  Tween Add(std::unique_ptr<detail::TweenData> data);
  /// Moves a top-level tween into `sequence`, which owns it from then on.
  detail::TweenData* Adopt(detail::TweenData& sequence, std::uint64_t id);
  void Kill(detail::TweenData& data, bool complete);

 private:
  void Tick();
  /// Drives `data` to `time` (delay included); true once every loop has run.
  bool Goto(detail::TweenData& data, double time);
  void DriveSequence(detail::TweenData& sequence, double localTime, bool callbacks);
  void Forget(detail::TweenData& data);
  void Call(const std::function<void()>& fn, const char* what);

  World& world_;
  World::SystemId system_;
  std::uint64_t nextId_ = 1;
  std::unordered_map<std::uint64_t, detail::TweenData*> byId_;
  std::vector<std::unique_ptr<detail::TweenData>> running_;
  std::vector<std::unique_ptr<detail::TweenData>> added_;  // made while ticking
  bool ticking_ = false;
};

}  // namespace engine

/*
 * Advances a world's tweens once per frame and ends them. Top-level tweens live in running_, or in
 * added_ while a tick is under way; nested ones belong to their sequence. Tick adds the frame's
 * time and hands the total to Goto, which turns it into a loop and an eased fraction; for
 * sequences, Goto and DriveSequence call each other down the tree of children. Ending a tween only
 * sets its killed flag, and the sweep at the end of Tick frees the data.
 */
#include "engine/anim/tween_service.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/log/log.h"

namespace engine {

using detail::TweenData;

TweenService::TweenService(World& world) : world_(world) {
  system_ = world_.AddSystem(Phase::Update, 0, [this] { Tick(); });
}

TweenService::~TweenService() {
  world_.RemoveSystem(system_);
}

int TweenService::Count() const {
  int n = 0;
  for (const auto* list : {&running_, &added_}) {
    for (const auto& data : *list) n += data && !data->killed && !data->TargetLost() ? 1 : 0;
  }
  return n;
}

// A killed tween stays in the map until the sweep, so the flags are tested here to make its handle
// read as inactive at once.
TweenData* TweenService::Find(std::uint64_t id) const {
  auto it = byId_.find(id);
  if (it == byId_.end() || it->second->killed || it->second->TargetLost()) return nullptr;
  return it->second;
}

Tween TweenService::Add(std::unique_ptr<TweenData> data) {
  data->id = nextId_++;
  // The raw pointer stays good when its owner changes lists or enters a sequence, since moving a
  // unique_ptr leaves the object in place.
  byId_[data->id] = data.get();
  const auto id = data->id;
  (ticking_ ? added_ : running_).push_back(std::move(data));
  return Tween(this, id);
}

// Moves ownership only: DriveSequence goes by `placed`, which the caller still has to fill. A
// tween already nested is in neither list and ends at the last throw.
TweenData* TweenService::Adopt(TweenData& sequence, std::uint64_t id) {
  for (auto* list : {&running_, &added_}) {
    for (auto& slot : *list) {
      if (!slot || slot->id != id) continue;
      if (slot->begun) throw std::logic_error("a tween that has started cannot join a sequence");
      if (slot->loops < 0) throw std::invalid_argument("a sequence cannot hold an endless tween");
      slot->nested = true;
      TweenData* raw = slot.get();
      sequence.children.push_back(std::move(slot));  // leaves an empty slot, dropped later
      return raw;
    }
  }
  throw std::invalid_argument("only a live tween of this world can join a sequence");
}

int TweenService::KillAll(const Object& target, bool complete) {
  int n = 0;
  const Ref<Object> ref(const_cast<Object&>(target));
  for (auto* list : {&running_, &added_}) {
    for (auto& data : *list) {
      if (data && !data->killed && data->hasTarget && data->target == ref) {
        Kill(*data, complete);
        ++n;
      }
    }
  }
  return n;
}

void TweenService::Kill(TweenData& data, bool complete) {
  if (data.killed) return;
  if (complete && !data.TargetLost()) {
    // An endless tween jumps to the end of its first loop: with delay 1 and duration 2, time 3
    // gives loop 0 at fraction 1.
    const double end = data.loops < 0 ? data.delay + data.duration : data.Span();
    try {
      Goto(data, end);
    } catch (...) {
      platform::Log::Exception(std::current_exception(), "a tween");
    }
    // Set before the callback, so that OnComplete sees an inactive tween and a Kill from inside it
    // returns at once.
    data.killed = true;
    Call(data.onComplete, "a tween's OnComplete");
  }
  data.killed = true;
  for (auto& child : data.children) Kill(*child, false);
}

void TweenService::Call(const std::function<void()>& fn, const char* what) {
  if (!fn) return;
  try {
    fn();
  } catch (...) {
    platform::Log::Exception(std::current_exception(), what);
  }
}

void TweenService::Tick() {
  ticking_ = true;
  // Indexes, not iterators: callbacks may start tweens, which wait in added_ until the end.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    TweenData* data = running_[i].get();
    if (!data || data->killed || data->paused) continue;
    if (data->TargetLost()) {
      data->killed = true;
      continue;
    }
    data->time += data->unscaled ? world_.time.unscaledDeltaTime : world_.time.deltaTime;
    bool done = false;
    try {
      done = Goto(*data, data->time);
    } catch (...) {
      platform::Log::Exception(std::current_exception(), "a tween");
      // A getter or setter that throws ends the tween without OnComplete; thrown from a child, it
      // ends the whole sequence.
      data->killed = true;
    }
    if (done && !data->killed && !data->TargetLost()) {
      data->killed = true;
      Call(data->onComplete, "a tween's OnComplete");
    }
  }
  ticking_ = false;

  for (auto& data : running_) {
    if (data && (data->killed || data->TargetLost())) {
      // Ids go first, the children's included, so that byId_ keeps no pointer to freed data.
      Forget(*data);
      data.reset();
    }
  }
  std::erase_if(running_, [](const auto& data) { return !data; });
  for (auto& data : added_) {
    if (data) running_.push_back(std::move(data));
  }
  added_.clear();
}

void TweenService::Forget(TweenData& data) {
  byId_.erase(data.id);
  for (auto& child : data.children) Forget(*child);
}

bool TweenService::Goto(TweenData& data, double time) {
  const double position = time - data.delay;
  if (position < 0) {
    // A sequence running backwards puts a child it has started back to its start.
    if (data.nested && data.begun) {
      if (data.isSequence) {
        DriveSequence(data, 0, false);
      } else if (data.apply) {
        data.apply(data.curve ? data.curve->Evaluate(0) : Evaluate(data.ease, 0));
      }
    }
    return false;
  }
  if (!data.begun) {
    data.begun = true;
    if (data.begin) data.begin();
  }

  const int loops = std::max(data.loops, data.loops < 0 ? -1 : 1);
  bool finished = false;
  int loop = 0;
  double fraction = 1;
  // Without a duration even an endless tween is done at once, which also keeps zero out of the
  // divisions below.
  if (data.duration <= 0 || (loops > 0 && position >= data.duration * loops)) {
    finished = loops > 0 || data.duration <= 0;
    loop = std::max(0, loops - 1);
    fraction = 1;
  } else {
    // With duration 2 and 3 loops, position 5 is loop 2 at 0.5; position 4 first gives loop 2 at
    // 0, then becomes loop 1 at 1.
    loop = static_cast<int>(std::floor(position / data.duration));
    fraction = (position - loop * data.duration) / data.duration;
    if (fraction <= 0 && loop > 0) {
      // On a loop's boundary the loop that ended shows its end.
      --loop;
      fraction = 1;
    }
  }
  if (data.loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;

  const float f = static_cast<float>(fraction);
  const float eased = data.curve ? data.curve->Evaluate(f) : Evaluate(data.ease, f);
  if (data.isSequence) {
    const double local = eased * data.duration;
    if (data.loopType == LoopType::Restart && data.sequenceTime > local && loop > 0) {
      // A new loop: finish the old one, then rewind, so nothing that was passed is skipped.
      DriveSequence(data, data.duration, true);
      DriveSequence(data, 0, false);
      // Before the start again, so that a callback at time 0 fires in the new loop too.
      data.sequenceTime = -1;
    }
    DriveSequence(data, local, true);
  } else if (data.apply) {
    data.apply(eased);
  }
  Call(data.onUpdate, "a tween's OnUpdate");
  return finished;
}

void TweenService::DriveSequence(TweenData& sequence, double localTime, bool callbacks) {
  const double previous = sequence.sequenceTime;
  const bool forward = localTime >= previous;
  const auto drive = [&](const TweenData::Child& child) {
    TweenData& tween = *child.tween;
    if (tween.killed || tween.TargetLost()) return;
    const bool done = Goto(tween, localTime - child.start);
    // The flag makes OnComplete fire once per pass; driving the child back before its end clears
    // it.
    if (done && !tween.finished) {
      tween.finished = true;
      Call(tween.onComplete, "a tween's OnComplete");
    } else if (!done) {
      tween.finished = false;
    }
  };
  if (forward) {
    for (const auto& child : sequence.placed) drive(child);
  } else {
    // Backwards, the child placed first is applied last. If two children move the same value in
    // turn, the later one's reset to its start would otherwise overwrite the earlier one's value.
    for (auto it = sequence.placed.rbegin(); it != sequence.placed.rend(); ++it) drive(*it);
  }
  for (const auto& callback : sequence.callbacks) {
    if (!callbacks) break;
    // The end of a step counts and its beginning does not: going 0.4 to 0.5 fires a callback at
    // 0.5, and going on to 0.6 does not fire it again.
    const bool crossed = forward ? (callback.time > previous && callback.time <= localTime)
                                 : (callback.time < previous && callback.time >= localTime);
    if (crossed) Call(callback.fn, "a sequence's callback");
  }
  sequence.sequenceTime = localTime;
}

}  // namespace engine

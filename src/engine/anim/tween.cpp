/*
 * Builds tweens and edits them through small handles. A handle holds a service pointer and an id,
 * while the TweenData lives in the TweenService; methods look the data up on each call, so a
 * handle may outlast its tween. After that the setters throw, whereas Pause, Play and Kill do
 * nothing. Value tweens carry two closures, begin to read the start and apply to write the blended
 * value. Sequences adopt other tweens and place them on a timeline, which must be complete before
 * it starts.
 */
#include "engine/anim/tween.h"

#include <memory>
#include <stdexcept>

#include "engine/anim/tween_service.h"
#include "engine/core/transform.h"

namespace engine {

using detail::TweenData;

namespace {

TweenService& Tweens() {
  return World::Current().GetService<TweenService>();
}

float CheckedDuration(float duration) {
  // Written as a negated test so that NaN, which fails every comparison, is refused along with
  // negative numbers.
  if (!(duration >= 0)) throw std::invalid_argument("a tween's duration must be 0 or more");
  return duration;
}

/// A tween of any value that blends with `lerp`, reading its start when it begins.
template <class T, class Lerp>
Tween Make(std::function<T()> get, std::function<void(T)> set, T to, float duration, Lerp lerp) {
  if (!get || !set) throw std::invalid_argument("a tween needs a getter and a setter");
  auto data = std::make_unique<TweenData>();
  data->duration = CheckedDuration(duration);
  // Shared by both closures: begin writes the start value and apply reads it. Separate copies
  // would leave apply without the value that begin read, and begin has to run first.
  auto from = std::make_shared<T>();
  data->begin = [get = std::move(get), from] { *from = get(); };
  data->apply = [set = std::move(set), from, to, lerp](float t) { set(lerp(*from, to, t)); };
  return Tweens().Add(std::move(data));
}

template <class T>
T Mix(const T& a, const T& b, float t) {
  // Eases that overshoot pass t outside 0..1, and the formula simply carries on: from 10 to 20 at
  // t = 1.1 gives 21.
  return a + (b - a) * t;
}

glm::quat Turn(const glm::quat& a, const glm::quat& b, float t) {
  // The shorter way round; eases that overshoot (back, elastic) carry on along the same arc.
  const glm::quat target = glm::dot(a, b) < 0 ? -b : b;
  // Negating a quaternion keeps the rotation it stands for and only changes which arc slerp
  // follows. Normalising removes the drift from unit length that rounding can leave.
  return glm::normalize(glm::slerp(a, target, t));
}

template <class T>
Tween OnTransform(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T),
                  T to, float duration, T (*lerp)(const T&, const T&, float)) {
  Ref<Transform> ref(transform);
  Tween tween = Make<T>([ref, get] { return ((*ref).*get)(); },
                        [ref, set](T value) {
                          // The transform may be gone before the tween is, so the setter goes
                          // through the Ref and writes nothing once it is null.
                          if (auto* t = ref.Get()) (t->*set)(value);
                        },
                        to, duration, lerp);
  tween.SetTarget(transform);
  return tween;
}

TweenData& Data(TweenService* service, std::uint64_t id) {
  // A null service and an id that is no longer found end in the same error, so callers can use the
  // returned reference without a test.
  TweenData* data = service ? service->Find(id) : nullptr;
  if (!data) throw std::logic_error("the tween has already ended");
  return *data;
}

// Each method that adds to a sequence comes through here first, so a plain tween or a sequence
// already begun is refused before anything is adopted.
TweenData& SequenceData(TweenService* service, std::uint64_t id) {
  TweenData& data = Data(service, id);
  if (!data.isSequence) throw std::logic_error("only a sequence takes other tweens");
  if (data.begun) throw std::logic_error("a sequence cannot change once it has started");
  return data;
}

}  // namespace

Tween Tween::To(std::function<float()> get, std::function<void(float)> set, float to,
                float duration) {
  return Make<float>(std::move(get), std::move(set), to, duration, Mix<float>);
}
Tween Tween::To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 to,
                float duration) {
  return Make<glm::vec2>(std::move(get), std::move(set), to, duration, Mix<glm::vec2>);
}
Tween Tween::To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to,
                float duration) {
  return Make<glm::vec3>(std::move(get), std::move(set), to, duration, Mix<glm::vec3>);
}
Tween Tween::To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
                float duration) {
  return Make<glm::vec4>(std::move(get), std::move(set), to, duration, Mix<glm::vec4>);
}
Tween Tween::To(std::function<glm::quat()> get, std::function<void(glm::quat)> set, glm::quat to,
                float duration) {
  return Make<glm::quat>(std::move(get), std::move(set), to, duration, Turn);
}

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> set) {
  // The fixed start is wrapped as a getter, so this takes the same path as a tween that reads its
  // start.
  return To([from] { return from; }, std::move(set), to, duration);
}

Tween Tween::Move(Transform& transform, glm::vec3 to, float duration) {
  return OnTransform<glm::vec3>(transform, &Transform::Position, &Transform::SetPosition, to,
                                duration, Mix<glm::vec3>);
}
Tween Tween::MoveLocal(Transform& transform, glm::vec3 to, float duration) {
  return OnTransform<glm::vec3>(transform, &Transform::LocalPosition, &Transform::SetLocalPosition,
                                to, duration, Mix<glm::vec3>);
}
Tween Tween::Rotate(Transform& transform, glm::quat to, float duration) {
  return OnTransform<glm::quat>(transform, &Transform::Rotation, &Transform::SetRotation, to,
                                duration, Turn);
}
Tween Tween::RotateLocal(Transform& transform, glm::quat to, float duration) {
  return OnTransform<glm::quat>(transform, &Transform::LocalRotation, &Transform::SetLocalRotation,
                                to, duration, Turn);
}
Tween Tween::Scale(Transform& transform, glm::vec3 to, float duration) {
  return OnTransform<glm::vec3>(transform, &Transform::LocalScale, &Transform::SetLocalScale, to,
                                duration, Mix<glm::vec3>);
}

Tween Tween::Interval(float seconds) {
  // It has neither begin nor apply: the tween changes nothing and only takes up time.
  auto data = std::make_unique<TweenData>();
  data->duration = CheckedDuration(seconds);
  return Tweens().Add(std::move(data));
}

Tween Tween::Sequence() {
  auto data = std::make_unique<TweenData>();
  data->isSequence = true;
  return Tweens().Add(std::move(data));
}

Tween& Tween::SetDelay(float seconds) {
  Data(service_, id_).delay = CheckedDuration(seconds);
  return *this;
}
Tween& Tween::SetEase(Ease ease) {
  auto& data = Data(service_, id_);
  data.ease = ease;
  // Dropping the curve keeps an earlier one from staying beside the new ease. The overload that
  // takes a curve leaves ease as it was.
  data.curve.reset();
  return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
  Data(service_, id_).curve = std::move(curve);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  auto& data = Data(service_, id_);
  // A sequence places its children by their spans, and an endless tween has no finite one.
  if (data.nested && loops < 0)
    throw std::invalid_argument("a sequence cannot hold an endless tween");
  // Any negative count is stored as -1, the single mark for endless.
  data.loops = loops < 0 ? -1 : loops;
  data.loopType = type;
  return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
  Data(service_, id_).unscaled = unscaled;
  return *this;
}
Tween& Tween::SetTarget(const Object& target) {
  auto& data = Data(service_, id_);
  // Kept apart from the Ref, so a target that has since gone can be told from no target at all.
  data.hasTarget = true;
  data.target = Ref<Object>(const_cast<Object&>(target));
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  Data(service_, id_).onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  Data(service_, id_).onComplete = std::move(fn);
  return *this;
}

Tween& Tween::Append(Tween tween) {
  auto& sequence = SequenceData(service_, id_);
  TweenData* child = service_->Adopt(sequence, tween.id_);
  // Read before the duration grows. Appending 2 s and then 3 s to an empty sequence puts them at 0
  // and 2 and makes the duration 2, then 5.
  const double start = sequence.duration;
  sequence.placed.push_back({child, start});
  sequence.lastAppendStart = start;
  sequence.duration = std::max(sequence.duration, start + child->Span());
  return *this;
}
Tween& Tween::Join(Tween tween) {
  auto& sequence = SequenceData(service_, id_);
  TweenData* child = service_->Adopt(sequence, tween.id_);
  // Starts together with the last appended item. After appending 2 s and 3 s, a joined tween of 4
  // s starts at 2 and takes the duration from 5 to 6.
  const double start = sequence.lastAppendStart;
  sequence.placed.push_back({child, start});
  sequence.duration = std::max(sequence.duration, start + child->Span());
  return *this;
}
Tween& Tween::Insert(float time, Tween tween) {
  auto& sequence = SequenceData(service_, id_);
  TweenData* child = service_->Adopt(sequence, tween.id_);
  sequence.placed.push_back({child, CheckedDuration(time)});
  // A time past the end leaves a gap: in a sequence of 4 s, a tween of 1 s inserted at 6 makes it
  // 7 s long. lastAppendStart does not move, so a later Join still lines up with the last append.
  sequence.duration = std::max(sequence.duration, time + child->Span());
  return *this;
}
Tween& Tween::AppendInterval(float seconds) {
  auto& sequence = SequenceData(service_, id_);
  // The pause counts as an append, so a Join after it starts with the pause and not with the tween
  // before it.
  sequence.lastAppendStart = sequence.duration;
  sequence.duration += CheckedDuration(seconds);
  return *this;
}
Tween& Tween::AppendCallback(std::function<void()> fn) {
  auto& sequence = SequenceData(service_, id_);
  // Placed at the current end without adding time, so the next Append starts at this same moment.
  sequence.callbacks.push_back({sequence.duration, std::move(fn)});
  return *this;
}
Tween& Tween::InsertCallback(float time, std::function<void()> fn) {
  auto& sequence = SequenceData(service_, id_);
  sequence.callbacks.push_back({CheckedDuration(time), std::move(fn)});
  // Stretches the sequence where needed, so that the callback does not lie beyond its end.
  sequence.duration = std::max<double>(sequence.duration, time);
  return *this;
}

bool Tween::IsActive() const {
  return service_ && service_->Find(id_) != nullptr;
}
bool Tween::IsPlaying() const {
  auto* data = service_ ? service_->Find(id_) : nullptr;
  // False for a paused tween and for one that has ended; IsActive tells the two apart.
  return data && !data->paused;
}
void Tween::Pause() {
  if (auto* data = service_ ? service_->Find(id_) : nullptr) data->paused = true;
}
void Tween::Play() {
  if (auto* data = service_ ? service_->Find(id_) : nullptr) data->paused = false;
}
void Tween::Kill(bool complete) {
  if (auto* data = service_ ? service_->Find(id_) : nullptr) service_->Kill(*data, complete);
}
float Tween::TotalDuration() const {
  // Span is the same figure that Append, Join and Insert use to place a child. Unlike the queries
  // above, this throws once the tween has ended.
  return static_cast<float>(Data(service_, id_).Span());
}

WaitAwaiter Tween::operator co_await() const {
  // The pointer and id are copied, so the wait does not depend on this handle, which may be a
  // temporary. The condition asks only whether the tween can still be found, so a killed tween
  // ends the wait as a finished one does.
  TweenService* service = service_;
  const std::uint64_t id = id_;
  return Until([service, id] { return !service || !service->Find(id); });
}

int Tween::KillAll(const Object& target, bool complete) {
  auto* service = World::Current().FindService<TweenService>();
  // Without a service there are no tweens to end, so the count is 0.
  return service ? service->KillAll(target, complete) : 0;
}

}  // namespace engine

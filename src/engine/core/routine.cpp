#include "engine/core/routine.h"

#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"
#include "platform/log/log.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& promise = h.promise();
  if (promise.continuation) return promise.continuation;
  if (promise.root) {
    promise.root->done = true;
    if (promise.error) {
      platform::Log::Exception(promise.error, "a routine of " + promise.root->ownerName);
    }
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  child.promise().continuation = parent;
  child.promise().root = parent.promise().root;
  return child;
}

void Routine::Awaiter::await_resume() const {
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

namespace detail {
void Suspend(Routine::Handle leaf, Wait wait) {
  auto* root = leaf.promise().root;
  if (!root) return;  // a routine that nobody started cannot wait; it never resumes
  root->leaf = leaf;
  root->wait = std::move(wait);
  root->suspendedInFrame = World::Current().time.frameCount;
  root->suspendedAtEnd = World::Current().InEndOfFrame();
}
}  // namespace detail

WaitAwaiter NextFrame() {
  return {Wait{Wait::Kind::NextFrame, 0, {}}};
}

WaitAwaiter Seconds(double seconds) {
  return {Wait{Wait::Kind::GameSeconds, World::Current().time.time + seconds, {}}};
}

WaitAwaiter RealSeconds(double seconds) {
  return {Wait{Wait::Kind::RealSeconds, World::Current().time.unscaledTime + seconds, {}}};
}

WaitAwaiter Until(std::function<bool()> condition) {
  return {Wait{Wait::Kind::Condition, 0, std::move(condition)}};
}

WaitAwaiter While(std::function<bool()> condition) {
  return {Wait{Wait::Kind::Condition, 0, [c = std::move(condition)] { return !c(); }}};
}

WaitAwaiter EndOfFrame() {
  return {Wait{Wait::Kind::EndOfFrame, 0, {}}};
}

}  // namespace engine

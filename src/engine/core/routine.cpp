#include "engine/core/routine.h"

#include <array>
#include <new>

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
      platform::Log::Exception(promise.error,
                               "a routine of " + std::string(promise.root->ownerName));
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

namespace {
// Frames are kept in lists by size, in steps of 64 bytes up to 4 KB; a larger one is the heap's.
// The address sanitizer sees each frame come and go on its own, to find a use after its end.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFrames = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif
#else
constexpr bool kKeepFrames = true;
#endif
constexpr std::size_t kStep = 64;
constexpr std::size_t kLists = 64;

struct FreeFrame {
  FreeFrame* next;
};

// Plain data, with nothing to destroy at the thread's end, so that a frame may still be given
// back while the thread's other objects are being destroyed; the kept frames go with the process.
struct FrameLists {
  std::array<FreeFrame*, kLists> heads;
};

FrameLists& Lists() {
  thread_local constinit FrameLists lists{};
  return lists;
}

std::size_t ListOf(std::size_t size) {
  return (size + kStep - 1) / kStep - 1;
}
}  // namespace

void* TakeFrame(std::size_t size) {
  const auto list = ListOf(size);
  if (!kKeepFrames || list >= kLists) return ::operator new(size);
  auto& head = Lists().heads[list];
  if (head) return std::exchange(head, head->next);
  return ::operator new((list + 1) * kStep);
}

void GiveFrame(void* frame, std::size_t size) noexcept {
  const auto list = ListOf(size);
  if (!kKeepFrames || list >= kLists) {
    ::operator delete(frame);
    return;
  }
  auto& head = Lists().heads[list];
  head = new (frame) FreeFrame{head};
}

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
  return {Wait{Wait::Kind::Condition, 0, std::move(condition), true}};
}

WaitAwaiter EndOfFrame() {
  return {Wait{Wait::Kind::EndOfFrame, 0, {}}};
}

}  // namespace engine

// Routines are coroutines owned by a component: they run at once up to their first wait, resume
// across frames, can await one another, and end when their object is deactivated or destroyed.
//
//   Routine Fader::FadeOut() {
//     co_await Until([this] { return ready; });
//     for (float t = 0; t < 1; t += Time().deltaTime) { Apply(t); co_await NextFrame(); }
//     co_await Seconds(0.5);
//   }
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
struct RoutineRoot;
/// A routine's frame comes from a list of freed frames of its size, kept for the thread, so
/// that starting a routine again, once one of that size has ended, takes no heap storage.
void* TakeFrame(std::size_t size);
void GiveFrame(void* frame, std::size_t size) noexcept;
}  // namespace detail

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    detail::RoutineRoot* root = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    static void* operator new(std::size_t size) { return detail::TakeFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      detail::GiveFrame(frame, size);
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  /// Awaiting a routine runs it inside the awaiting one; its exception passes to the awaiter.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;
  };
  Awaiter operator co_await() && { return {handle_}; }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// What a suspended routine waits for; the world's scheduler checks it once per frame.
struct Wait {
  enum class Kind { NextFrame, GameSeconds, RealSeconds, Condition, EndOfFrame };
  Kind kind = Kind::NextFrame;
  double until = 0;
  std::function<bool()> done;  // for Condition
  bool whileNot = false;       // the condition is waited out rather than waited for
  bool Done() const { return done() != whileNot; }
};

namespace detail {
void Suspend(Routine::Handle leaf, Wait wait);
}

struct WaitAwaiter {
  Wait wait;
  bool await_ready() const {
    return wait.kind == Wait::Kind::Condition && wait.done && wait.Done();
  }
  void await_suspend(Routine::Handle leaf) { detail::Suspend(leaf, std::move(wait)); }
  void await_resume() const noexcept {}
};

/// Resumes on the next frame.
WaitAwaiter NextFrame();
/// Resumes once that much game time (scaled) has passed, on a later frame.
WaitAwaiter Seconds(double seconds);
/// Resumes once that much unscaled time has passed, on a later frame.
WaitAwaiter RealSeconds(double seconds);
/// Goes on at once when `condition` holds, else polls it once per frame.
WaitAwaiter Until(std::function<bool()> condition);
/// Goes on at once unless `condition` holds, else polls it once per frame.
WaitAwaiter While(std::function<bool()> condition);
/// Resumes after this frame has been drawn.
WaitAwaiter EndOfFrame();

}  // namespace engine

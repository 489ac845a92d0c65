#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/scene/pool.h"

namespace fb {

/// A timed sequence. It does nothing until Component::Run starts it or another sequence awaits it.
///
///     Sequence Door::Close(float delay) {
///       co_await Seconds(delay);
///       co_await Slide(-1);
///     }
///
/// It outlives the call that made it: take arguments by value, and never write one as a capturing lambda.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// When the innermost awaited sequence goes on.
  struct Wait {
    Handle resumes;
    bool atEndOfFrame = false;
    double until = 0;
  };

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle done) noexcept;
  };

  struct promise_type : Pooled {
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Wait ownWait;
    /// That of the outermost sequence.
    Wait* wait = &ownWait;
    Handle caller;
    std::exception_ptr error;
  };

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  ~Sequence();

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const;

  /// Runs the next stretch; what it throws comes out here.
  void Resume();
  bool IsDone() const { return handle_.done(); }
  const Wait& Waiting() const { return handle_.promise().ownWait; }

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Goes on in a later frame, after the per-frame steps, once this much scaled time has passed.
struct Seconds : std::suspend_always {
  explicit Seconds(float seconds) : seconds_(seconds) {}
  void await_suspend(Sequence::Handle waiter) const;

 private:
  float seconds_;
};

struct NextFrame : Seconds {
  NextFrame() : Seconds(0) {}
};

/// Goes on when this frame has been drawn; waiting for it again from there takes a whole frame.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Sequence::Handle waiter) const;
};

}  // namespace fb

/*
 * Resumes nested coroutines without walking the nesting: each awaited sequence shares the
 * outermost one's Wait, and a wait object stores the innermost handle there for Resume to pick up.
 */
#include "platform/scene/sequence.h"

#include "platform/scene/time.h"

namespace fb {

// The outermost sequence has no caller; the no-op coroutine hands control back to Resume.
std::coroutine_handle<> Sequence::ReturnToCaller::await_suspend(Handle done) noexcept {
  const Handle caller = done.promise().caller;
  return caller ? std::coroutine_handle<>(caller) : std::noop_coroutine();
}

// The swap leaves the old frame to other, whose destructor destroys it.
Sequence& Sequence::operator=(Sequence&& other) noexcept {
  std::swap(handle_, other.handle_);
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

Sequence::Handle Sequence::await_suspend(Handle caller) {
  handle_.promise().caller = caller;
  handle_.promise().wait = caller.promise().wait;
  return handle_;
}

void Sequence::await_resume() const {
  if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Sequence::Resume() {
  // The stretch may start other sequences and so move this object; the frame stays where it is.
  const Handle outermost = handle_;
  // Empty before the first wait, so the first call starts the outermost sequence.
  const Handle innermost = outermost.promise().ownWait.resumes;
  (innermost ? innermost : outermost).resume();
  if (outermost.promise().error) std::rethrow_exception(outermost.promise().error);
}

void Seconds::await_suspend(Sequence::Handle waiter) const {
  *waiter.promise().wait = {waiter, false, Time::SinceLaunch() + seconds_};
}

void EndOfFrame::await_suspend(Sequence::Handle waiter) const { *waiter.promise().wait = {waiter, true, 0}; }

}  // namespace fb

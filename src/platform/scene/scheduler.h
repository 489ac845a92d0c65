#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/sequence.h"

namespace fb {

class Component;

/// Keeps the running timed sequences and the pending delayed calls, and runs those that are due in the
/// order in which they were started.
class Scheduler {
 public:
  Scheduler();

  void Start(Component& owner, Sequence sequence, std::string_view name);
  /// An empty name stops all of the owner's.
  void Stop(const Component& owner, std::string_view name);

  /// An interval of 0 calls once.
  void Schedule(Component& owner, std::string_view method, float delay, float interval);
  void Cancel(const Component& owner, std::string_view method);

  void RunDue();
  void RunEndOfFrame();

 private:
  struct Running {
    /// Empty once stopped.
    Ref<Component> owner;
    Sequence sequence;
    std::string_view name;
    long lastResumed;
  };
  struct DelayedCall {
    Ref<Component> owner;
    std::string_view method;
    double due;
    float interval;
  };

  void Resume(std::size_t index);
  void RunDueCalls();

  std::vector<Running> sequences_;
  std::vector<DelayedCall> calls_;
};

}  // namespace fb

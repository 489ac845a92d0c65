#pragma once

#include <memory>
#include <string_view>

#include "platform/content/assets.h"
#include "platform/content/description.h"
#include "platform/device/log.h"
#include "platform/scene/message.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/sequence.h"
#include "platform/scene/time.h"

namespace fb {

class Collider;
class ContentCheck;

/// The steps that the engine runs over all components, in the order of a frame.
enum class Step { Physics, Frame, Animation, AfterFrame, Immediate, Count };

struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*make)();
  /// Bit n is set when the type overrides step n; the others cost it nothing.
  unsigned steps;
};

/// Behaviour attached to a scene object. Its constructor only sets defaults: the baker builds components to
/// check them without ever running one. Fields are filled after it, then the steps below begin.
class Component : public Tracked, public Pooled {
 public:
  virtual ~Component() = default;

  /// Names the scene fields and the methods that content and messages may call. See Description.
  virtual void Describe(Description&) {}
  /// Run by the baker on the built scene, to refuse what the code could not work with.
  virtual void Check(ContentCheck&) const {}

  /// Once, when its object is first active, whether or not the component is enabled.
  virtual void WhenCreated() {}
  /// Whenever it becomes, or stops being, enabled on an active object.
  virtual void WhenEnabled() {}
  virtual void WhenDisabled() {}
  /// Once, before its first step.
  virtual void WhenStarted() {}
  virtual void WhenDestroyed() {}

  virtual void EveryPhysicsStep() {}
  virtual void EveryFrame() {}
  /// Where clips, tweens and particles advance: after the per-frame steps and due sequences.
  virtual void Animate() {}
  virtual void AfterFrame() {}
  /// Runs once for every picture drawn, so it must change nothing that play depends on.
  virtual void DrawImmediate() {}

  /// These two reach disabled components too.
  virtual void WhenTriggerEntered(Collider& /*other*/) {}
  virtual void WhenTriggerLeft(Collider& /*other*/) {}
  /// A finger went down on a collider of its object.
  virtual void WhenPressed() {}
  virtual void WhenFocusChanged(bool /*focused*/) {}

  SceneObject& Object() const { return *object_; }
  const ComponentType& Type() const { return *type_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object.
  bool IsLive() const { return live_; }
  /// Another scene has been asked for and this component goes with the old one.
  bool IsLeavingWithScene() const;
  /// Removes only the component, at once.
  void DestroyNow();

  /// Starts a timed sequence; its first stretch runs inside this call. It ends when the object is
  /// deactivated or destroyed, and does not start on an inactive one. The name must be a literal.
  void Run(Sequence sequence, std::string_view name = {});
  void StopSequences(std::string_view name);
  void StopAllSequences();

  /// Calls a method of `Describe` after scaled seconds, active or not. The name must be a literal.
  void CallLater(std::string_view method, float delay);
  void CallRepeatedly(std::string_view method, float delay, float interval);
  void CancelCalls(std::string_view method);

  /// Calls a method of `Describe`, if it has one of that name.
  void Receive(std::string_view method, const Argument& argument = {});

  /// The edge of a callback: what it throws becomes an exception line, and the game goes on.
  template <class Callback>
  void Guarded(Callback&& callback) {
    try {
      callback();
    } catch (const std::exception& exception) {
      Report(exception);
    }
  }

 private:
  friend class SceneObject;
  friend class World;

  void Attach(SceneObject& object, const ComponentType& type);
  /// Runs the creation, enabling or disabling step that the object's state now calls for.
  void FollowObject();
  void Report(const std::exception& exception) const;
  void RequireMethod(std::string_view method);

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool creating_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

namespace detail {

template <class Member>
concept Inherited = std::is_same_v<Member, void (Component::*)()>;

template <class T>
constexpr unsigned OverriddenSteps() {
  const auto bit = [](Step step, bool inherited) { return inherited ? 0u : 1u << static_cast<int>(step); };
  // clang-format off
  return bit(Step::Physics, requires { { &T::EveryPhysicsStep } -> Inherited; }) |
         bit(Step::Frame, requires { { &T::EveryFrame } -> Inherited; }) |
         bit(Step::Animation, requires { { &T::Animate } -> Inherited; }) |
         bit(Step::AfterFrame, requires { { &T::AfterFrame } -> Inherited; }) |
         bit(Step::Immediate, requires { { &T::DrawImmediate } -> Inherited; });
  // clang-format on
}

}  // namespace detail

template <class T>
const ComponentType& TypeOf() {
  static constexpr ComponentType kType{TypeName<T>(),
                                       []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                       detail::OverriddenSteps<T>()};
  return kType;
}

}  // namespace fb

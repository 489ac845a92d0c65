/*
 * Gives scene tests a component that writes its steps into one static trace, and a fixture that
 * registers the component and empties the trace before a test begins. An entry is the object's
 * name, a space and the step, such as "A frame", so probes on several objects can share the trace;
 * physics steps are only counted. A test can plant code in a chosen step with Hook and read what
 * happened with TakeTrace.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component_registry.h"
#include "support/engine_test.h"

namespace fb::test {

/// Writes down every step that reaches it, and runs a test's code in the one that the test picks.
class Probe : public Component {
 public:
  static inline std::vector<std::string> trace;

  void Describe(Description& d) override {
    d.Field("other", other);
    d.Field("number", number);
    d.Field("signal", signal);
    d.Method("Ping", this, &Probe::Ping);
    d.Method("Add", this, &Probe::Add);
    d.Method("Meet", this, &Probe::Meet);
  }
  void WhenCreated() override { Note("created"); }
  void WhenEnabled() override { Note("enabled"); }
  void WhenStarted() override { Note("started"); }
  void EveryPhysicsStep() override { ++physicsSteps; }
  void EveryFrame() override { Note("frame"); }
  void AfterFrame() override { Note("after"); }
  void WhenDisabled() override { Note("disabled"); }
  void WhenDestroyed() override { Note("destroyed"); }

  void Ping() { Note("ping"); }
  void Add(int amount) { number += amount; }
  void Meet(Probe& probe) { other = &probe; }

  void Note(const std::string& step) {
    trace.push_back(Object().name + ' ' + step);
    // The entry is already in the trace when the hook runs, so whatever the hook sets off is
    // recorded after it.
    if (step == hookedStep) hook();
  }

  Ref<Probe> other;
  int number = 0;
  Signal signal;
  int physicsSteps = 0;
  std::string hookedStep;
  std::function<void()> hook;
};

class ProbeTest : public EngineTest {
 protected:
  ProbeTest() {
    ComponentRegistry::Add<Probe>();
    Probe::trace.clear();
  }

  // Leaves the trace empty, so the next check sees only what came after this one.
  static std::vector<std::string> TakeTrace() { return std::exchange(Probe::trace, {}); }
  static void Hook(std::string_view object, std::string step, std::function<void()> hook) {
    Get<Probe>(object).hookedStep = std::move(step);
    Get<Probe>(object).hook = std::move(hook);
  }
};

}  // namespace fb::test

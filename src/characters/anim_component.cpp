/*
 * Connects a character's blackboard to its animation state machine. The machine is built at
 * creation and put into idle at start, and only then does the component register to receive
 * actions.
 */
#include "characters/anim_component.h"

#include "ai/agent.h"
#include "platform/animation/animator.h"
#include "platform/scene/content_check.h"

namespace fb {

void AnimComponent::Describe(Description& d) {
  d.Field("Animation", Animation);
  d.Field("TypeOfFSM", TypeOfFSM);
  d.Method("Activate", this, &AnimComponent::Activate);
  d.Method("Deactivate", this, &AnimComponent::Deactivate);
}

void AnimComponent::Check(ContentCheck& check) const {
  check.RequireSet(Animation, "Animation");
  check.Require(dynamic_cast<Agent*>(Object().Components().front().get()),
                "Agent must come first among a character's components");
  check.RequireSet(Object().FindChild("root"), "a child named \"root\"");
}

void AnimComponent::WhenCreated() {
  Owner = Object().Get<Agent>();
  const std::span<const AnimStateRow> rows = MachineOf(TypeOfFSM);
  // FSM stays empty on this path, and later calls to FSM.value() throw std::bad_optional_access.
  if (rows.empty()) return Log::Error("{} unkown type of FSM", Object().name);
  FSM.emplace(rows, *Animation, *Owner);
}

void AnimComponent::WhenStarted() {
  FSM.value().Initialize();
  // Registered after Initialize, so no action arrives before idle has been activated.
  Owner->BlackBoard.ActionHandlerAdd(*this);
}

void AnimComponent::HandleAction(AgentAction& action) {
  // An action that has already failed is dropped and causes no change of state.
  if (!action.IsFailed()) FSM.value().DoAction(action);
}

void AnimComponent::Activate(SceneObject& /*spawn*/) {
  // Stopping comes first, so that it cannot cut short what idle sets going.
  Animation->Stop();
  FSM.value().Initialize();
}

}  // namespace fb

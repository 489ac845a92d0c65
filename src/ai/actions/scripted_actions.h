// The steps that play one clip to its end.
#pragma once

#include "ai/actions/posting_action.h"

namespace fb {

// Drawing and sheathing post the same kind of AgentAction and differ in its Show flag, the weapon
// state and the property they leave behind.
class GOAPActionWeaponShow : public PostingAction<AgentActionWeaponShow> {
 public:
  using PostingAction::PostingAction;

  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

class GOAPActionWeaponHide : public PostingAction<AgentActionWeaponShow> {
 public:
  using PostingAction::PostingAction;

  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

class GOAPActionUseLever : public PostingAction<AgentActionUseLever> {
 public:
  using PostingAction::PostingAction;

  // Releases the stop that Start sets on the blackboard, so the step must not be dropped without
  // this call.
  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

class GOAPActionPlayAnim : public PostingAction<AgentActionPlayAnim> {
 public:
  using PostingAction::PostingAction;

  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

class GOAPActionTeleport : public PostingAction<AgentActionTeleport> {
 public:
  using PostingAction::PostingAction;

  // Pairs with Start as the lever step does: the stop set there is lifted here, and the character
  // then counts as being at its target position.
  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

class GOAPActionIdleActionTount : public PostingAction<AgentActionPlayIdleAnim> {
 public:
  using PostingAction::PostingAction;

  void Deactivate() override;

 private:
  ActionTraits Traits() const override;
  void Start() override;
};

}  // namespace fb

// The component that makes a character an enemy of its kind: what it can do, and how its temper changes.
#pragma once

#include <initializer_list>

#include "ai/black_board.h"
#include "ai/goap_types.h"
#include "platform/scene/component.h"

namespace fb {

class AudioClip;
class AudioSource;

class ComponentEnemy : public Component, public IActionHandler {
 public:
  void Describe(Description& d) override;
  void WhenCreated() override;
  void WhenStarted() override;
  void EveryPhysicsStep() override { Board().UpdateCombatSetting(); }
  void HandleAction(AgentAction& action) override { Board().UpdateCombatSetting(action); }

  virtual void Activate(SceneObject& spawn);
  void Deactivate() {}
  void StopMove(bool /*stop*/) {}
  fb::Agent& Agent() const { return *Owner; }

  Ref<fb::Agent> Owner;

 protected:
  virtual void RegisterRepertoire() = 0;
  void Add(std::initializer_list<E_GOAPAction> actions);
  /// Of two goals that are equally relevant, the earlier wins.
  void Add(std::initializer_list<E_GOAPGoals> goals);
  BlackBoard& Board() const;
};

/// An enemy that steps around the player and has to draw its weapon.
class ComponentEnemySoldier : public ComponentEnemy {
 protected:
  void AddFootwork();
  void AddSwordFootwork();
  /// The simple temper: hits frighten it, and attacking spends its rage.
  void FollowFearAndRage(const AgentAction& action);
};

class ComponentEnemyPeasant : public ComponentEnemySoldier {
 public:
  void HandleAction(AgentAction& action) override;

 private:
  void RegisterRepertoire() override;
};

/// The only one that blocks and counters.
class ComponentEnemySwordsman : public ComponentEnemySoldier {
  void RegisterRepertoire() override;
};

/// Strikes two or three times in a row, and whirls when it is berserk.
class ComponentEnemyDoubleSwordsman : public ComponentEnemySoldier {
  void RegisterRepertoire() override;
};

/// Its meters rise by their modificators in every physics step, not every second.
class ComponentEnemyArcher : public ComponentEnemySoldier {
 public:
  void EveryPhysicsStep() override;
  void HandleAction(AgentAction& action) override { FollowFearAndRage(action); }

 private:
  void RegisterRepertoire() override;
};

/// An enemy that comes armed and only ever walks forwards.
class ComponentEnemyBoss : public ComponentEnemy {
 public:
  void Activate(SceneObject& spawn) override;

 protected:
  void AddApproach();
};

class ComponentEnemyMiniBoss : public ComponentEnemyBoss {
 public:
  void Describe(Description& d) override;
  void WhenCreated() override;
  void HandleAction(AgentAction& action) override;

  Asset<AudioClip> ScreamSound;
  Ref<AudioSource> Audio;

 private:
  void RegisterRepertoire() override;
};

class ComponentEnemyBossDirize : public ComponentEnemyBoss {
 public:
  void AfterFrame() override;
  void Activate(SceneObject& spawn) override;

  /// The level time of the next footstep.
  float StepTime = 0;

 private:
  void RegisterRepertoire() override;
};

}  // namespace fb

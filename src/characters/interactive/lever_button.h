/*
 * Declares a lever that gives itself to the player's walk, which calls StartActiveLever on it at
 * the pull.
 */
#pragma once

#include "characters/interactive/scripted_lever.h"

namespace fb {

class DissolveObject;

/// Dissolves a barrier. The spawner whose fight guards it unlocks it.
class LeverButton : public ScriptedLever {
 public:
  enum class E_TypeLever { Dissolve, OPEN };

  LeverButton() : ScriptedLever(TypeLever::Dissolve) {}

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;

  void Lock() override;
  void UnlockLock() override;
  void StartActiveLever() override;
  Sequence ActiveObject();

  Ref<SceneObject> m_EffectTutorial;
  Ref<DissolveObject> m_targetDissolve;
  E_TypeLever m_typelever = E_TypeLever::Dissolve;

 private:
  // The walk reads m_currentLever only under TypeLever::Dissolve, the type that the constructor
  // passes to the base.
  void HandTo(CharacterMoveTargetLever& walk) override { walk.m_currentLever = this; }
  bool IsWorkDone() const override;
};

}  // namespace fb

#pragma once

#include <vector>

#include "characters/interactive/character_move_target_lever.h"
#include "characters/interactive/dissolve_object.h"

namespace fb {

/// The portal that appears after a level's last fight and into which the player is walked.
class MagicPort : public DissolveObject {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;

  void StartMagicPort();

  TypeLever m_TypeLever = TypeLever::LastLevel;
  Ref<Particles> m_effectport;
  Ref<SceneObject> m_CameraTrigger;
  Ref<SceneObject> m_CameraTrigger_Showport;
  Ref<SceneObject> m_movetarget;
  Ref<SceneObject> m_movetarget2;
  std::vector<Ref<Collider>> m_listColliderHide;

 private:
  void WhenDissolved() override;
  Sequence Appear();
  Sequence WalkIn();
};

}  // namespace fb

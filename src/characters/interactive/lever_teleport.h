#pragma once

#include "characters/interactive/character_move_target_lever.h"

namespace fb {

/// Walks the player to a place after a fight, and from there sends it on behind a fade.
class LeverTeleport : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;

  void StartActiveLever();

  Ref<SceneObject> m_tarGetMove_0;
  Ref<SceneObject> m_tarGetMove;
  TypeLever m_TypeLever = TypeLever::Teleport;
  bool m_LeverUnlock = false;
  Ref<SceneObject> m_PosTele;

 private:
  Sequence StartWalk();
};

}  // namespace fb

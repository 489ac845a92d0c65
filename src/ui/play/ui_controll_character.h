#pragma once

#include "game/access_compoment.h"
#include "game/types.h"

namespace fb {

class ComponentPlayer;
class Image;
class SkillCountdown;

/// The attack and roll buttons, and what the three skill buttons share.
class UIControllCharacter : public Published<UIControllCharacter> {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenStarted() override;

  void AttackingClick();
  void Roll();
  void ShowWarringNomana();

  Ref<Image> m_IconSkill1;
  Ref<Image> m_iconSkill2;
  Ref<Image> m_IconSkill3;
  /// The skill button that was pressed last; empty before the first.
  Ref<SkillCountdown> m_lastSkill;
  /// A skill has been ordered and has not started yet.
  bool m_WaitDoStatus = false;
  Ref<SceneObject> m_Nomana;
  Ref<ComponentPlayer> m_player;
};

/// A second set of action buttons, which also answers to keys.
class UIControllCombat : public Component {
 public:
  void Describe(Description& d) override;
  void WhenStarted() override;
  void EveryFrame() override;

  void AttackTypeO();
  void AttackTypeX();
  void Roll();
  void Skin1() { OrderSkill(1); }
  void Skin2() { OrderSkill(2); }
  void Skin3() { OrderSkill(3); }

  Ref<ComponentPlayer> m_player;

 private:
  void OrderSkill(int number);
};

}  // namespace fb

// Components that exist to answer the events of a fighter's clips.
#pragma once

#include "platform/scene/component.h"

namespace fb {

class Agent;

/// Tells an enemy's attack state when its blow lands and when it is over.
class EventAimEnemy : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;

  void Atk();
  void EndAtk();

  Ref<Agent> m_ThisAgen;
};

/// Lets the warrior's third skill reach far.
class EventSkill3Warrior : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;

  void EventAddWeaponRange();
  void EventWeaponRangeDefault();

  Ref<Agent> m_thisAgent;
};

class SkillEffect_playerDual : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;

  void Skill1();

  Ref<SceneObject> m_posSpawnEffectSkill1;
};

class SkillEffect_Playertwohand : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;

  void Skill2();
  void Skill3();

  Ref<SceneObject> m_posSpawnEffectSkill1;
  Ref<SceneObject> m_posSpawnEffectSkill2;
};

}  // namespace fb

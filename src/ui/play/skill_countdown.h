#pragma once

#include "game/progression/progression_types.h"
#include "platform/scene/component.h"

namespace fb {

class Agent;
class ComponentPlayer;
class Image;
class Text;

/// A skill button. A press only orders the skill: mana and cooldown are paid once the attack has begun.
class SkillCountdown : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenStarted() override;
  void EveryFrame() override;

  /// `id` picks the skill's sound.
  void InvokeSkill(int id);
  /// The attack has begun.
  void ProcessSkill();
  void ShowCountDown();

  bool m_IsReady = true;
  /// Seconds: the whole cooldown, and what has passed of it.
  float m_BaseCountDownSkill = 0;
  float m_CountDown = 0;
  float m_ManaCost = 0;
  /// Filled while the button cannot be used.
  Ref<Image> m_ImageBlock;
  Ref<ComponentPlayer> m_player;
  TypeSkill m_TypeSkill = TypeSkill::Skill1;
  Ref<Agent> m_BaseDataPlayer;
  Ref<Text> m_txtCountdown;
  /// The skill that was ordered last has begun.
  bool m_DoStatus = false;
  bool m_statusWait = false;
  int idSkill = 0;

 private:
  bool LacksMana() const;
  void Order(int id);
  void GiveUpWaiting();
  void ShowAvailability();
  void CoolDown();
};

}  // namespace fb

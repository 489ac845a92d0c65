#pragma once

#include <vector>

#include "game/progression/progression_types.h"
#include "platform/scene/component.h"

namespace fb {

class Agent;
class UICharacterIngame;

/// The class in play: its stats with those of what it wears, assembled once for each level.
class DataCharacterIngame : public Component {
 public:
  struct CharacterModel {
    void Describe(Description& d);

    TypePlayer m_type = TypePlayer::Samurai;
    Ref<SceneObject> m_Character;
  };

  static inline Ref<DataCharacterIngame> m_instance;
  static Ref<DataCharacterIngame> Instance() { return m_instance; }

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;

  void GetDataChracter();
  void ShowCharacterCurrent();
  void AddEXP(int exp);

  TypePlayer m_TypecharacterCurrent = TypePlayer::Samurai;
  /// Optional.
  Ref<UICharacterIngame> m_UiCharacterIngame;
  std::vector<CharacterModel> m_ListCharacter;
  DataPlayer m_DataCurrentCharacater;
  DataSkill m_dataSkill1;
  DataSkill m_dataskill2;
  DataSkill m_dataskill3;
  Ref<SceneObject> m_ObjCharacterCurrent;
  DataPlayer baseData;

 private:
  void ShowExperience();
};

/// Gives the living player some health and mana back every three seconds.
class RegenDataCharacterIngame : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void EveryFrame() override;

  Ref<Agent> m_thisAgent;
  float m_coutTime = 0;
};

}  // namespace fb
